#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Time.h"

namespace wl {

class Component;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, EndOfFrame, Until, Async, Routine };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    bool extras = false;     // predicate, op or child is set
    int64_t sinceFrame = 0;  // never resumes in the frame it suspended in
    double until = 0;        // Seconds: resume at this Time::time()
    std::function<bool()> predicate;
    AsyncOperationPtr op;
    std::shared_ptr<RoutineState> child;
    // Drops what the last wait left behind; this runs every frame per routine, so the common
    // case reads one flag.
    void ClearExtras() {
        if (!extras) return;
        predicate = nullptr;
        op.reset();
        child.reset();
        extras = false;
    }
};

// Shared between a routine's coroutine frame, the scheduler and handles to it. What the
// scheduler reads every frame comes first.
struct RoutineState {
    std::coroutine_handle<> handle;
    bool done = false;
    bool stopped = false;
    bool running = false;
    RoutineWait wait;
    Component* owner = nullptr;
    // The owner's routines, in starting order (RoutineScheduler's list): stopping them all
    // costs what the owner has, not what the scheduler holds. The head's prev is the tail.
    RoutineState* prevOfOwner = nullptr;
    RoutineState* nextOfOwner = nullptr;
    // The routine waiting for this one; it goes on as soon as this one ends.
    std::weak_ptr<RoutineState> waiter;
};

// The return type of a routine: a C++20 coroutine that co_awaits the waits below.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler).
    std::shared_ptr<RoutineState> Release() { return std::move(state_); }
    bool valid() const { return state_ != nullptr; }

    struct ChildAwaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept { return !child || child->done; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits usable with co_await inside a routine. A wait that holds something (WaitUntil's
// predicate, WaitAsync's operation) is awaited by name (`const WaitUntil w{...}; co_await w;`)
// or, for an operation, as `co_await op;`: GCC 12 destroys an awaiter written as a temporary
// inside the co_await expression twice, which releases what it holds once too often
// (scripts/check-coroutine-waits.py keeps that form out).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    // Inline: the most frequent wait, taken by every per-frame routine.
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        RoutineWait& w = h.promise().state->wait;
        w.ClearExtras();
        w.kind = WaitKind::NextFrame;
        w.sinceFrame = Time::frameCount();
    }
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitAsync {
    AsyncOperationPtr op;
    bool await_ready() const noexcept { return !op || op->isDone; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline WaitAsync operator co_await(AsyncOperationPtr op) { return WaitAsync{std::move(op)}; }

// Refers to a started routine; empty once it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace wl
