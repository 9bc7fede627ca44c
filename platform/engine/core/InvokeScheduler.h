#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Object.h"

namespace wl {

class Clock;
class Component;

// Delayed and repeating calls of operations by name.
class InvokeScheduler {
public:
    // Calls fall due on the engine's clock.
    explicit InvokeScheduler(const Clock& clock) : clock_(clock) {}
    void Add(Component* c, const std::string& op, float delay, float rate);
    // op == nullptr cancels every call of the component.
    void Cancel(const Component* c, const std::string* op);
    bool IsInvoking(const Component* c, const std::string* op) const;
    void Tick();
    void Clear();
    size_t Count() const { return calls_.size(); }

private:
    struct Call {
        Handle<Component> target;
        const Component* raw;
        std::string op;
        double due;
        float rate;
        bool cancelled;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    // Where each component's calls are in calls_, so a component going away costs what it has
    // scheduled, not what everyone has.
    std::unordered_map<const Component*, std::vector<uint32_t>> byOwner_;
};

}  // namespace wl
