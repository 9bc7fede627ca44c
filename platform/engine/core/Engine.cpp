/*
 * Drives a whole frame from Tick: registered systems, component hooks, routines, delayed calls and
 * tasks run in a fixed order on the active scene. Components pass from the scene's pending list
 * through Start into the per-frame hooks, which skip those not yet started. Destruction and scene
 * switching come last, after the frame's hooks have run. Disabling or destroying a component
 * reports back here so that its scheduled work ends.
 */
#include "platform/engine/core/Engine.h"

#include <exception>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace wl {

Engine& Engine::Instance() {
    static Engine e;
    return e;
}

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    // Appending and order-keeping removal mean that systems of one phase run in the order they
    // were added. Ids count up from 1 and are not reused.
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    for (auto it = systems_.begin(); it != systems_.end(); ++it)
        if (it->id == id) {
            systems_.erase(it);
            return;
        }
}

void Engine::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase) systems_[i].fn();
}

template <unsigned Hook, class F>
void Engine::ForEachBehaviour(F&& f) {
    Scene* s = scenes_.active();
    if (!s) return;
    // New components join next frame; removed ones are null until the end of the frame.
    const auto& list = s->behaviours();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Tested at the moment of the call, so a component disabled by an earlier hook in the same
        // pass is skipped.
        if (c && (c->hooks_ & Hook) && c->started_ && c->isActiveAndEnabled()) f(c);
    }
}

void Engine::Tick(float dt) {
    Time::Advance(dt);
    RunPhase(FramePhase::Input);

    fixedAccumulator_ += dt;
    // Runs as many fixed steps as the gathered time covers and carries the rest over. With a step
    // of 0.02, a frame of 0.05 runs two and leaves 0.01. The small tolerance keeps rounding from
    // delaying a step that is due; the step must be positive for the loop to end.
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ForEachBehaviour<Component::kHookFixedUpdate>([](Component* c) { c->FixedUpdate(); });
    }

    if (Scene* s = scenes_.active()) {
        // Start may add components; those join the list and start in this pass too.
        auto& pending = s->pendingStart();
        // Indexed, with the size read again on each round, because Start may grow the vector and
        // move its storage.
        for (size_t i = 0; i < pending.size(); ++i) {
            Component* c = pending[i];
            if (c && !c->started_ && c->isActiveAndEnabled()) {
                // Cleared and marked before the call, so nothing that Start triggers can start the
                // component twice.
                pending[i] = nullptr;
                c->started_ = true;
                c->Start();
            }
        }
        // Disabled or inactive components that haven't started stay in the list and are tried
        // again next frame.
        std::erase_if(pending, [](Component* c) { return c == nullptr || c->started_; });
    }
    ForEachBehaviour<Component::kHookUpdate>([](Component* c) { c->Update(); });
    routines_.Tick(false);
    RunPhase(FramePhase::AfterRoutines);
    invokes_.Tick();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    RunPhase(FramePhase::PreLateUpdate);
    ForEachBehaviour<Component::kHookLateUpdate>([](Component* c) { c->LateUpdate(); });
    tasks_.RunPending();
    RunPhase(FramePhase::Render);
    // The second routine pass resumes those waiting for the end of the frame, which must see the
    // rendered result.
    routines_.Tick(true);
    if (Scene* s = scenes_.active()) s->FlushDestroyed();
    scenes_.Tick();
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    Scene* s = scenes_.active();
    if (!s) return;
    // Iterates over a copy, as a hook may add components to the scene's list. Unlike the frame
    // hooks, this one doesn't wait for Start.
    auto list = s->behaviours();
    for (Component* c : list)
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::Quit() {
    Scene* s = scenes_.active();
    if (!s) return;
    auto list = s->behaviours();
    for (Component* c : list)
        if (c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

void Engine::ComponentStopped(Component* c) { routines_.StopAll(c); }

// Goes further than ComponentStopped: a delayed call must not reach a component that is gone.
void Engine::ComponentGone(Component* c) {
    routines_.StopAll(c);
    invokes_.Cancel(c, nullptr);
}

// The scene unloads first, while its components can still reach the schedulers. Registered systems
// are kept.
void Engine::Reset() {
    scenes_.Unload();
    routines_.Clear();
    invokes_.Clear();
    tasks_.Clear();
    fixedAccumulator_ = 0;
    paused_ = false;
}

// Null and objects in no scene are ignored.
void Destroy(GameObject* go) {
    if (!go) return;
    if (Scene* s = go->scene()) s->Destroy(go);
}

void Destroy(Component* c) {
    if (!c || !c->gameObject()) return;
    if (Scene* s = c->gameObject()->scene()) s->Destroy(c);
}

}  // namespace wl
