/*
 * Puts routines to sleep and ends their frames. Each await_suspend records in the routine's shared
 * RoutineState what it waits for, and RoutineScheduler reads that record to decide when to resume
 * it. Awaiting another routine starts the child and links the two states, so the child's end can
 * wake its parent.
 */
#include "platform/engine/core/Routine.h"

#include <exception>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace wl {

void Routine::promise_type::unhandled_exception() {
    // Rethrows the current exception to learn its type. Returning normally lets the coroutine
    // reach final_suspend, which sets done, so a failed routine ends like a finished one and its
    // waiter goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine failed: {0}", e.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (state_ && state_->handle) state_->handle.destroy();
        state_ = std::move(o.state_);
    }
    return *this;
}

// After Release state_ is null and nothing is destroyed here: the frame then belongs to the
// scheduler.
Routine::~Routine() {
    // A routine that was never started still owns its frame.
    if (state_ && state_->handle) {
        state_->handle.destroy();
        state_->handle = {};
    }
}

namespace {
RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }
void Suspend(std::coroutine_handle<Routine::promise_type> h, WaitKind kind) {
    auto& w = StateOf(h).wait;
    // Must run before the new wait is filled in, since it would wipe the predicate or operation
    // just stored.
    w.ClearExtras();
    w.kind = kind;
    w.sinceFrame = Time::frameCount();
}
}  // namespace

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& ps = StateOf(parent);
    (ps.owner ? ps.owner->engine() : EngineCore::Current()).routines().Start(ps.owner, child);
    // Start runs the child up to its first wait, so it may have ended already; returning false
    // continues the parent without suspending it.
    if (child->done) return false;
    ps.wait = RoutineWait{};
    ps.wait.kind = WaitKind::Routine;
    ps.wait.child = child;
    ps.wait.extras = true;
    child->waiter = parent.promise().state;
    return true;
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, WaitKind::Seconds);
    // At time 10 with seconds 0.5 the routine is due from 10.5.
    StateOf(h).wait.until = Time::time() + seconds;
}
void WaitForEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, WaitKind::EndOfFrame);
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, WaitKind::Until);
    StateOf(h).wait.predicate = predicate;
    // Without this flag ClearExtras would skip the predicate and keep its captures alive past the
    // wait.
    StateOf(h).wait.extras = true;
}
void WaitAsync::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, WaitKind::Async);
    StateOf(h).wait.op = op;
    StateOf(h).wait.extras = true;
}

}  // namespace wl
