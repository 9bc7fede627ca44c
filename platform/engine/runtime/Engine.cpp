/*
 * Makes one engine the target of the static calls and runs its frames. Bind moves g_current and
 * the CurrentInstance pointers together, so static calls don't mix the systems of two engines, and
 * nested engines are chained through previous_. Tick advances the clock and input before the
 * interface events and the scene run.
 */
#include "platform/engine/runtime/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/core/Time.h"

namespace wl {

namespace {
Engine* g_current = nullptr;
}  // namespace

void Engine::Bind(Engine* e) {
    g_current = e;
    CurrentInstance<EngineCore>::Bind(e ? &e->core_ : nullptr);
    CurrentInstance<LogSinks>::Bind(e ? &e->core_.log() : nullptr);
    CurrentInstance<Clock>::Bind(e ? &e->core_.clock() : nullptr);
    CurrentInstance<InputState>::Bind(e ? &e->input_ : nullptr);
    CurrentInstance<EventSystemState>::Bind(e ? &e->events_ : nullptr);
    CurrentInstance<TweenManager>::Bind(e ? &e->tweens_ : nullptr);
    CurrentInstance<AnimatorSystem>::Bind(e ? &e->animators_ : nullptr);
}

Engine::Engine() : previous_(g_current) { Bind(this); }

Engine::~Engine() {
    // The scene first, while everything its components use at the end still lives.
    core_.Reset();
    tweens_.Clear();
    animators_.Clear();
    events_.Reset();
    input_.Reset();
    platform_.reset();
    core_.log().Flush();
    // An engine that dies while a later one is current leaves that binding alone.
    if (g_current == this) Bind(previous_);
}

Engine& Engine::Instance() {
    if (!g_current) {
        std::fputs("wordlark: no engine; main or the test setup makes one\n", stderr);
        std::abort();
    }
    return *g_current;
}

PlatformHooks& Engine::SetPlatform(std::unique_ptr<PlatformHooks> platform) {
    platform_ = std::move(platform);
    return *platform_;
}

void Engine::Tick(float dt) {
    if (platform_) platform_->BeginFrame();
    core_.clock().Advance(dt);
    input_.BeginFrame(dt);
    events_.Process(input_, core_.scene());

    fixedAccumulator_ += dt;
    // A long frame runs several steps and a short one may run none: with steps of 0.02, a dt of
    // 0.05 runs two and carries 0.01 over. The 1e-6 accepts a sum that rounding left just short of
    // a step.
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        core_.RunFixedUpdate();
    }
    core_.StartPending();
    core_.RunUpdate();
    core_.routines().Tick(false);
    core_.invokes().Tick();
    tweens_.Tick(dt);
    animators_.Tick(dt);
    core_.RunLateUpdate();
    core_.tasks().RunPending();
    if (platform_) platform_->Render();
    core_.routines().Tick(true);
    core_.FinishFrame();
    if (platform_) platform_->EndFrame();
    core_.log().Flush();
}

void Engine::Reset() {
    core_.Reset();
    tweens_.Clear();
    animators_.Clear();
    events_.Reset();
    input_.Reset();
    // A leftover part of a step would bring the next fixed update early.
    fixedAccumulator_ = 0;
    core_.log().Flush();
}

}  // namespace wl
