/*
 * Keeps named operations waiting until their time comes and runs them from Tick through
 * Registry::Call. Add appends a call and notes its index under its component, and Cancel and
 * IsInvoking look only at those indices. Cancelling just marks an entry: taking it out would shift
 * the indices in byOwner_, so Tick removes entries in one sweep and then rebuilds the map.
 */
#include "platform/engine/core/InvokeScheduler.h"

#include <algorithm>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Clock.h"

namespace wl {

void InvokeScheduler::Add(Component* c, const std::string& op, float delay, float rate) {
    byOwner_[c].push_back(static_cast<uint32_t>(calls_.size()));
    calls_.push_back(
        {Handle<Component>(c), c, op, clock_.time() + std::max(0.f, delay), rate, false});
}

void InvokeScheduler::Cancel(const Component* c, const std::string* op) {
    auto it = byOwner_.find(c);
    if (it == byOwner_.end()) return;
    for (uint32_t i : it->second)
        if (!op || calls_[i].op == *op) calls_[i].cancelled = true;
    if (!op) byOwner_.erase(it);
}

bool InvokeScheduler::IsInvoking(const Component* c, const std::string* op) const {
    auto it = byOwner_.find(c);
    if (it == byOwner_.end()) return false;
    for (uint32_t i : it->second) {
        const Call& call = calls_[i];
        if (!call.cancelled && call.target && (!op || call.op == *op)) return true;
    }
    return false;
}

void InvokeScheduler::Tick() {
    // The margin lets a call run whose due time lies a rounding error past the clock.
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
        // Copied because the operation may call Add, which can reallocate calls_.
        std::string op = calls_[i].op;
        // Counts from the last due time, not from now: due 1.0 with rate 0.5, ticked at 2.2, runs
        // once and moves to 1.5, so a late call catches up one run per Tick. Settled before the
        // call, so an operation can cancel its own repetition.
        if (calls_[i].rate > 0) calls_[i].due += calls_[i].rate;
        else calls_[i].cancelled = true;
        Registry::Instance().Call(*c, op, Arg::None());
    }
    const size_t before = calls_.size();
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.target; });
    if (calls_.size() == before) return;
    byOwner_.clear();
    for (size_t i = 0; i < calls_.size(); ++i)
        byOwner_[calls_[i].raw].push_back(static_cast<uint32_t>(i));
}

void InvokeScheduler::Clear() {
    calls_.clear();
    byOwner_.clear();
}

}  // namespace wl
