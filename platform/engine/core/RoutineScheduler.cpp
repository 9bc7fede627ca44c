#include "platform/engine/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Clock.h"

namespace wl {

RoutineScheduler::~RoutineScheduler() { Clear(); }

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner,
                                                      std::shared_ptr<RoutineState> state) {
    if (!state || !state->handle) return state;
    state->owner = owner;
    if (owner) ++owner->routineCount_;
    routines_.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Destroy(RoutineState& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
        if (s.owner) --s.owner->routineCount_;
    }
    s.done = true;
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.wait.kind = WaitKind::None;
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.done || s.stopped) {
        Destroy(s);
        auto waiter = s.waiter.lock();
        if (waiter && !waiter->done && !waiter->stopped && !waiter->running && waiter->handle &&
            waiter->wait.kind == WaitKind::Routine && waiter->wait.child.get() == &s)
            Resume(*waiter);
    }
}

bool RoutineScheduler::Ready(const RoutineState& s, bool endOfFrame) const {
    const auto& w = s.wait;
    if (w.kind == WaitKind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (clock_.frameCount() <= w.sinceFrame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return clock_.time() >= w.until - 1e-9;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::Async: return !w.op || w.op->isDone;
        case WaitKind::Routine: return !w.child || w.child->done;
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    ticking_ = true;
    // Routines started during this pass wait for the next one.
    const size_t n = routines_.size();
    const int64_t frame = clock_.frameCount();
    for (size_t i = 0; i < n; ++i) {
        // The vector may grow while a routine runs, but it keeps every state alive.
        RoutineState* s = routines_[i].get();
        if (s->done || s->stopped || !s->handle) continue;
        // The common wait, checked without a call.
        bool ready = s->wait.kind == WaitKind::NextFrame
                         ? !endOfFrame && frame > s->wait.sinceFrame
                         : Ready(*s, endOfFrame);
        if (ready) Resume(*s);
    }
    ticking_ = false;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return s->done || !s->handle; }),
                    routines_.end());
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopped = true;
    // A routine cannot be destroyed while it runs; Resume does it when it suspends.
    if (!s->running) Destroy(*s);
}

void RoutineScheduler::StopAll(Component* owner) {
    if (owner && owner->routineCount_ == 0) return;
    for (auto& s : routines_)
        if (s->owner == owner) Stop(s);
    if (!ticking_)
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                       [](const auto& s) { return s->done || !s->handle; }),
                        routines_.end());
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_) Stop(s);
    routines_.clear();
}

}  // namespace wl
