#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/InvokeScheduler.h"
#include "platform/engine/core/RoutineScheduler.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/TaskQueue.h"

namespace wl {

class Component;

// Points in the frame where engine systems (input, tweens, animators, video, rendering) run.
enum class FramePhase { Input, AfterRoutines, Tweens, Animators, PreLateUpdate, Render };

// The frame loop. One Tick: input; fixed steps; Start and Update; routines; delayed calls;
// tweens; animators; LateUpdate; main-thread tasks; render; end-of-frame waits; destruction;
// scene switch.
class Engine {
public:
    static Engine& Instance();

    void Tick(float dt);

    SceneManager& scenes() { return scenes_; }
    Scene* scene() const { return scenes_.active(); }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    TaskQueue& tasks() { return tasks_; }

    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Background and foreground: every component hears OnApplicationPause.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Tells every component the app ends.
    void Quit();

    // Called by objects and components.
    void ComponentStopped(Component* c);  // disabled: routines end
    void ComponentGone(Component* c);     // destroyed: routines and delayed calls end

    // Drops the scene and every scheduled thing (tests, restart).
    void Reset();

private:
    void RunPhase(FramePhase phase);
    template <unsigned Hook, class F>
    void ForEachBehaviour(F&& f);
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    SceneManager scenes_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    TaskQueue tasks_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
};

// Destruction at the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);

}  // namespace wl
