#include "platform/engine/core/InvokeScheduler.h"

#include <algorithm>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Clock.h"

namespace wl {

void InvokeScheduler::Add(Component* c, const std::string& op, float delay, float rate) {
    calls_.push_back(
        {Handle<Component>(c), c, op, clock_.time() + std::max(0.f, delay), rate, false});
}

void InvokeScheduler::Cancel(const Component* c, const std::string* op) {
    for (auto& call : calls_)
        if (call.raw == c && (!op || call.op == *op)) call.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Component* c, const std::string* op) const {
    for (auto& call : calls_)
        if (!call.cancelled && call.raw == c && call.target && (!op || call.op == *op)) return true;
    return false;
}

void InvokeScheduler::Tick() {
    const double now = clock_.time() + 1e-9;
    // Calls made by the calls themselves wait for the next frame.
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now) continue;
        Component* c = calls_[i].target.Get();
        if (!c || c->destroyed()) {
            calls_[i].cancelled = true;
            continue;
        }
        std::string op = calls_[i].op;
        if (calls_[i].rate > 0) calls_[i].due += calls_[i].rate;
        else calls_[i].cancelled = true;
        Registry::Instance().Call(*c, op, Arg::None());
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const Call& c) { return c.cancelled || !c.target; }),
                 calls_.end());
}

}  // namespace wl
