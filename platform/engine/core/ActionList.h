#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Arg.h"
#include "platform/engine/core/Assert.h"
#include "platform/engine/core/FieldCodec.h"
#include "platform/engine/core/Object.h"

namespace wl {

// Calls a button or an event trigger makes: operations by name set in the scene file, plus
// listeners added by code.
class ActionList {
public:
    struct PersistentCall {
        Handle<GameObject> target;
        std::string component;  // class name on the target
        std::string operation;
        Arg arg;
        // An object argument ({"ref": "path"}), held so that a dead object arrives as null.
        Handle<GameObject> argObject;
    };

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void AddPersistent(PersistentCall call) { persistent_.push_back(std::move(call)); }
    const std::vector<PersistentCall>& persistent() const { return persistent_; }
    PersistentCall& persistentAt(size_t i) {
        WL_ASSERT(i < persistent_.size());
        return persistent_[i];
    }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke() const;

private:
    std::vector<PersistentCall> persistent_;
    std::vector<std::function<void()>> listeners_;
};

// [{"target": "path", "component": "Class", "op": "Name", "arg": 1}]; an object argument
// is {"arg": {"ref": "path"}} (a pressed key handing itself to its handler).
template <>
struct FieldCodec<ActionList> {
    static void Read(ActionList& out, const nlohmann::json& j, SceneContext& ctx,
                     const std::string& f);
};

}  // namespace wl
