#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/CurrentInstance.h"
#include "platform/engine/core/InvokeScheduler.h"
#include "platform/engine/core/LogSinks.h"
#include "platform/engine/core/RoutineScheduler.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/TaskQueue.h"

namespace wl {

class Component;

// The part of an engine that core code reaches: the log, the clock, the screen size, the asset
// root and resource cache, the scenes, routines, delayed calls and main-thread tasks, and the
// per-frame hooks of the active scene's components. An Engine (platform/engine/runtime) owns
// one and decides the order of a frame; a scene knows the core it belongs to, so components
// reach their engine through their scene.
class EngineCore {
public:
    EngineCore();
    ~EngineCore();
    EngineCore(const EngineCore&) = delete;
    EngineCore& operator=(const EngineCore&) = delete;

    // The current engine's core, for static calls that have no scene at hand.
    static EngineCore& Current() { return CurrentInstance<EngineCore>::Get(); }

    LogSinks& log() { return log_; }
    Clock& clock() { return clock_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    const std::string& assetRoot() const { return assetRoot_; }
    void SetAssetRoot(std::string root) { assetRoot_ = std::move(root); }
    // Resources loaded by path, by kind ("Sprite:UI/x").
    std::map<std::string, std::shared_ptr<void>>& resourceCache() { return resources_; }

    SceneManager& scenes() { return scenes_; }
    Scene* scene() const { return scenes_.active(); }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    TaskQueue& tasks() { return tasks_; }

    // The hooks of the active scene's components, one step of the frame each.
    void RunFixedUpdate();
    // Start of every component that has not started yet; Start may add components, and those
    // start in this pass too.
    void StartPending();
    void RunUpdate();
    void RunLateUpdate();
    // End of the frame: pending destructions, then a due scene switch.
    void FinishFrame();

    // Background and foreground: every component hears OnApplicationPause.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Tells every component the app ends.
    void Quit();

    // Called by objects and components.
    void ComponentStopped(Component* c);  // disabled: routines end
    void ComponentGone(Component* c);     // destroyed: routines and delayed calls end

    // Drops the scene, every scheduled thing and the cached resources; the clock starts again.
    // What the platform and the app set up (log sinks, screen size, asset root) stays.
    void Reset();

private:
    template <unsigned Hook, class F>
    void ForEachBehaviour(F&& f);
    // Declared first, so it is destroyed last: the teardown of everything else may log.
    LogSinks log_;
    Clock clock_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::string assetRoot_ = "assets";
    std::map<std::string, std::shared_ptr<void>> resources_;
    RoutineScheduler routines_{clock_};
    InvokeScheduler invokes_{clock_};
    TaskQueue tasks_;
    // Declared after the schedulers: a scene's teardown stops its components' routines.
    SceneManager scenes_{*this};
    bool paused_ = false;
};

// Destruction at the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);

}  // namespace wl
