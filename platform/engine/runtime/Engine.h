#pragma once
#include <memory>

#include "platform/engine/anim/AnimatorSystem.h"
#include "platform/engine/anim/TweenManager.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/input/InputState.h"
#include "platform/engine/runtime/PlatformHooks.h"
#include "platform/engine/ui/EventSystemState.h"

namespace wl {

// The owner of every system the engine runs: its core (log, clock, screen size, asset root,
// resources, scenes, routines, delayed calls, main-thread tasks), input, interface events,
// tweens, animators and the platform's frame hooks. They are made together and torn down in one
// order: the scene first, then what runs, then the platform, and the log last. The frame's order
// is written once, in Tick.
//
// An engine is the current one from its making until it dies (engines nest: the previous one is
// current again after). Static calls shaped like the spec (Input::GetKey, Time::deltaTime,
// Screen::width, Log::Info, AssetPaths::Root, ...) act on the current engine.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine, for main and test setup; code in a scene reaches its engine through
    // the scene. There must be one.
    static Engine& Instance();

    // One frame: platform events; input and interface events; fixed steps; Start and Update;
    // routines; delayed calls; tweens; animators and their events; LateUpdate; main-thread
    // tasks; platform drawing; end-of-frame waits; destruction; scene switch; platform
    // presenting; the log written out.
    void Tick(float dt);

    EngineCore& core() { return core_; }
    SceneManager& scenes() { return core_.scenes(); }
    Scene* scene() const { return core_.scene(); }
    RoutineScheduler& routines() { return core_.routines(); }
    InvokeScheduler& invokes() { return core_.invokes(); }
    TaskQueue& tasks() { return core_.tasks(); }
    InputState& input() { return input_; }
    EventSystemState& events() { return events_; }
    TweenManager& tweens() { return tweens_; }
    AnimatorSystem& animators() { return animators_; }

    // Takes the platform's frame hooks, replacing those before.
    PlatformHooks& SetPlatform(std::unique_ptr<PlatformHooks> platform);
    PlatformHooks* platform() const { return platform_.get(); }

    // Background and foreground: every component hears OnApplicationPause.
    void SetPaused(bool paused) { core_.SetPaused(paused); }
    bool paused() const { return core_.paused(); }
    // Tells every component the app ends.
    void Quit() { core_.Quit(); }

    // Drops the scene and everything that runs (schedules, tweens, pointers, input, resources,
    // the clock), as a fresh engine has it. What was set up stays: platform hooks, log sinks,
    // screen size, asset root.
    void Reset();

private:
    // Points the static calls at e's systems (null: at none).
    static void Bind(Engine* e);
    EngineCore core_;
    InputState input_;
    EventSystemState events_;
    TweenManager tweens_;
    AnimatorSystem animators_;
    std::unique_ptr<PlatformHooks> platform_;
    double fixedAccumulator_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace wl
