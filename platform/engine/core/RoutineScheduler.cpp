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
    Link(*state);
    routines_.push_back(state);
    Resume(*state);
    return state;
}

RoutineState*& RoutineScheduler::HeadOf(Component* owner) {
    return owner ? owner->routines_ : ownerless_;
}

void RoutineScheduler::Link(RoutineState& s) {
    RoutineState*& head = HeadOf(s.owner);
    s.nextOfOwner = nullptr;
    if (!head) {
        head = &s;
        s.prevOfOwner = &s;
        return;
    }
    RoutineState* tail = head->prevOfOwner;
    tail->nextOfOwner = &s;
    s.prevOfOwner = tail;
    head->prevOfOwner = &s;
}

void RoutineScheduler::Unlink(RoutineState& s) {
    if (!s.prevOfOwner) return;
    RoutineState*& head = HeadOf(s.owner);
    if (&s == head) {
        head = s.nextOfOwner;
        if (head) head->prevOfOwner = s.prevOfOwner;
    } else {
        s.prevOfOwner->nextOfOwner = s.nextOfOwner;
        if (s.nextOfOwner) s.nextOfOwner->prevOfOwner = s.prevOfOwner;
        else head->prevOfOwner = s.prevOfOwner;
    }
    s.prevOfOwner = s.nextOfOwner = nullptr;
}

void RoutineScheduler::Destroy(RoutineState& s) {
    s.done = true;
    if (!s.handle) return;
    if (s.wait.kind == WaitKind::EndOfFrame) --endOfFrameWaits_;
    s.wait.kind = WaitKind::None;
    finished_ = true;
    Unlink(s);
    // The frame's promise may hold the last reference to s: touch nothing after destroy.
    auto handle = s.handle;
    s.handle = {};
    handle.destroy();
}

// Inline: the frame pass resumes every per-frame routine through it.
inline void RoutineScheduler::Resume(RoutineState& s) {
    if (s.wait.kind == WaitKind::EndOfFrame) --endOfFrameWaits_;
    s.wait.kind = WaitKind::None;
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.wait.kind == WaitKind::EndOfFrame) ++endOfFrameWaits_;
    if (s.done || s.stopped) Ended(s);
}

void RoutineScheduler::Ended(RoutineState& s) {
    Destroy(s);
    auto waiter = s.waiter.lock();
    if (waiter && !waiter->done && !waiter->stopped && !waiter->running && waiter->handle &&
        waiter->wait.kind == WaitKind::Routine && waiter->wait.child.get() == &s)
        Resume(*waiter);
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
    // Only end-of-frame waits resume at the end of the frame; most frames have none.
    if (endOfFrame && endOfFrameWaits_ == 0) {
        Sweep();
        return;
    }
    // Routines started during this pass wait for the next one.
    const size_t n = routines_.size();
    const int64_t frame = clock_.frameCount();
    for (size_t i = 0; i < n; ++i) {
        // The vector may grow while a routine runs, but it keeps every state alive.
        RoutineState* s = routines_[i].get();
        if (s->done || s->stopped || !s->handle) continue;
        // The common wait, checked without a call.
        if (s->wait.kind == WaitKind::NextFrame) {
            if (endOfFrame || frame <= s->wait.sinceFrame) continue;
        } else if (!Ready(*s, endOfFrame)) {
            continue;
        }
        Resume(*s);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!finished_) return;
    finished_ = false;
    std::erase_if(routines_, [](const auto& s) { return s->done || !s->handle; });
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopped = true;
    // A routine cannot be destroyed while it runs; Resume does it when it suspends.
    if (!s->running) Destroy(*s);
}

void RoutineScheduler::StopAll(Component* owner) {
    RoutineState*& head = HeadOf(owner);
    for (RoutineState* s = head; s; s = s->nextOfOwner) s->stopped = true;
    // Ending a frame runs its destructors, which may change the list: start over after each.
    // A routine that is running stays listed; Resume ends it when it suspends.
    for (RoutineState* s = head; s;) {
        if (s->running) {
            s = s->nextOfOwner;
            continue;
        }
        Destroy(*s);
        s = head;
    }
    // The finished states leave the list at the next Tick.
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_) Stop(s);
    routines_.clear();
    finished_ = false;
}

}  // namespace wl
