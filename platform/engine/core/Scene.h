#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"

namespace wl {

class EngineCore;

// The objects of one loaded scene. Owns its root objects; destruction waits for the end of
// the frame.
class Scene {
public:
    Scene(std::string name, EngineCore& engine) : name_(std::move(name)), engine_(engine) {}
    ~Scene();

    const std::string& name() const { return name_; }
    // The engine this scene runs in.
    EngineCore& engine() const { return engine_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Takes ownership; activates the object when it is active.
    GameObject* AddRoot(std::unique_ptr<GameObject> go);
    // Moves go, which is in this scene, under parent (null: to the roots). False when parent
    // is go or below it, or belongs to another scene. Objects whose activity changes by the
    // move hear OnEnable or OnDisable.
    bool Reparent(GameObject* go, GameObject* parent);
    // "A/B/C" from a root, or a bare name: the first object of that name, depth first.
    GameObject* Find(const std::string& pathOrName, bool activeOnly = false) const;
    // The same search over any list of roots (scenes being built).
    static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& roots,
                              const std::string& pathOrName, bool activeOnly);

    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Runs the pending destructions; called by the frame loop at the end of the frame.
    void FlushDestroyed();
    // Destroys every object now (scene unload).
    void DestroyAll();

    // Components that get per-frame hooks, in creation order; null from their end to the end
    // of the frame.
    const std::vector<Component*>& behaviours() const { return behaviours_; }
    // Places in behaviours() of the components with one frame hook (Component::kHookUpdate,
    // kHookFixedUpdate or kHookLateUpdate), so each pass visits only those.
    template <unsigned Hook>
    const std::vector<uint32_t>& withHook() const {
        static_assert(HookSlot(Hook) < kListedHooks.size(), "not a frame hook");
        return withHook_[HookSlot(Hook)];
    }
    // Components whose Start has not run yet (inactive ones wait here).
    std::vector<Component*>& pendingStart() { return pendingStart_; }
    void Register(Component* c);
    void Unregister(Component* c);
    void Compact();

private:
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);
    void RunDestroyHooks(GameObject* go);
    void AddToHookLists(Component* c);
    std::string name_;
    EngineCore& engine_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // The frame hooks with a list of their own, in the order of withHook_.
    static constexpr std::array<unsigned, 3> kListedHooks = {
        Component::kHookUpdate, Component::kHookFixedUpdate, Component::kHookLateUpdate};
    static constexpr size_t HookSlot(unsigned hook) {
        size_t i = 0;
        while (i < kListedHooks.size() && kListedHooks[i] != hook) ++i;
        return i;
    }
    std::vector<Component*> behaviours_;
    std::array<std::vector<uint32_t>, kListedHooks.size()> withHook_;
    std::vector<Component*> pendingStart_;
    std::vector<Handle<GameObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    bool needsCompact_ = false;
};

}  // namespace wl
