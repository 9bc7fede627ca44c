/*
 * Offers the stages of a frame as separate calls on one engine's active scene and leaves their
 * order to the caller. StartPending belongs before RunUpdate, because the hook passes skip
 * components that haven't started, and FinishFrame belongs last, because it frees what was
 * destroyed and lets the scene manager switch. Teardown and Reset follow one order, scene first
 * and resources last.
 */
#include "platform/engine/core/EngineCore.h"

#include "platform/engine/core/Component.h"

namespace wl {

EngineCore::EngineCore() = default;

EngineCore::~EngineCore() {
    // The scene first: its components' last hooks still find routines, calls and resources.
    scenes_.Unload();
    routines_.Clear();
    invokes_.Clear();
    tasks_.Clear();
    resources_.clear();
}

void EngineCore::SetScreenSize(int width, int height) {
    // Negative sizes become 0, so readers of the screen size never see one below zero.
    screenWidth_ = width > 0 ? width : 0;
    screenHeight_ = height > 0 ? height : 0;
}

template <unsigned Hook, class F>
void EngineCore::ForEachBehaviour(F&& f) {
    Scene* s = scenes_.active();
    if (!s) return;
    // New components join next frame; removed ones are null until the end of the frame.
    const auto& all = s->behaviours();
    // These are positions in the behaviour list, kept separately for each hook: with places 0 and
    // 3, just those two components are looked at, however long the full list is.
    const auto& places = s->withHook<Hook>();
    const size_t n = places.size();
    for (size_t i = 0; i < n; ++i) {
        // Looked up by index on each round, since a hook may add components while the pass runs.
        // The count taken above keeps the newcomers out.
        Component* c = all[places[i]];
        if (c && c->started_ && c->isActiveAndEnabled()) f(c);
    }
}

void EngineCore::RunFixedUpdate() {
    ForEachBehaviour<Component::kHookFixedUpdate>([](Component* c) { c->FixedUpdate(); });
}

void EngineCore::StartPending() {
    Scene* s = scenes_.active();
    if (!s) return;
    auto& pending = s->pendingStart();
    // The size isn't cached, so components added by a Start are started in this same pass.
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            // The entry is cleared and the flag set before Start runs, which rules out a second
            // start from inside it.
            pending[i] = nullptr;
            c->started_ = true;
            c->Start();
        }
    }
    // What remains is waiting to be enabled or activated and gets its Start in a later frame.
    std::erase_if(pending, [](Component* c) { return c == nullptr || c->started_; });
}

void EngineCore::RunUpdate() {
    ForEachBehaviour<Component::kHookUpdate>([](Component* c) { c->Update(); });
}

void EngineCore::RunLateUpdate() {
    ForEachBehaviour<Component::kHookLateUpdate>([](Component* c) { c->LateUpdate(); });
}

void EngineCore::FinishFrame() {
    // Destroyed components keep their memory until here, so pointers held during the frame's hooks
    // stay valid.
    if (Scene* s = scenes_.active()) s->FlushDestroyed();
    scenes_.Tick();
}

void EngineCore::SetPaused(bool paused) {
    paused_ = paused;
    Scene* s = scenes_.active();
    if (!s) return;
    // A copy, so that components added by a hook don't disturb the loop; they miss this notice.
    auto list = s->behaviours();
    for (Component* c : list)
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void EngineCore::Quit() {
    Scene* s = scenes_.active();
    if (!s) return;
    auto list = s->behaviours();
    for (Component* c : list)
        if (c && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

void EngineCore::ComponentStopped(Component* c) { routines_.StopAll(c); }

// Clears both schedulers of the pointer before the component is freed.
void EngineCore::ComponentGone(Component* c) {
    routines_.StopAll(c);
    invokes_.Cancel(c, nullptr);
}

// Leaves the engine ready for use with its clock at zero; the screen size is kept.
void EngineCore::Reset() {
    scenes_.Unload();
    routines_.Clear();
    invokes_.Clear();
    tasks_.Clear();
    resources_.clear();
    clock_.Reset();
    paused_ = false;
}

void Destroy(GameObject* go) {
    if (!go) return;
    if (Scene* s = go->scene()) s->Destroy(go);
}

// A component without an owner or a scene is left alone, as there is no scene to queue its
// destruction.
void Destroy(Component* c) {
    if (!c || !c->gameObject()) return;
    if (Scene* s = c->gameObject()->scene()) s->Destroy(c);
}

}  // namespace wl
