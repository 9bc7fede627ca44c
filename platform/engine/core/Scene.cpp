/*
 * Owns a tree of game objects through roots_ and keeps the component lists that the loop works
 * from. Register adds a component to them; Unregister only blanks its entries, and Compact later
 * closes the gaps. Destroy just queues, and FlushDestroyed carries the queue out and then
 * compacts, so positions in the lists hold until that point.
 */
#include "platform/engine/core/Scene.h"

#include <algorithm>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Transform.h"

namespace wl {

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    roots_.push_back(std::move(go));
    // The object is in roots_ and attached before activation, so hooks that run then can already
    // find it through the scene.
    raw->AttachToScene(this);
    if (raw->activeInHierarchy()) raw->RunActivation(true);
    return raw;
}

bool Scene::Reparent(GameObject* go, GameObject* parent) {
    if (!go || go->scene() != this || (parent && parent->scene() != this)) return false;
    // Walks up from the new parent: meeting go there, or go being the parent itself, would close a
    // cycle.
    for (GameObject* a = parent; a; a = a->parent())
        if (a == go) return false;
    if (go->parent() == parent) return true;
    // Taken before the move and compared after it, so activation runs only on a change: from an
    // active parent to an inactive one gives true, then false, and RunActivation(false).
    const bool was = go->activeInHierarchy();
    std::unique_ptr<GameObject> owned;
    if (GameObject* old = go->parent()) {
        owned = old->DetachChild(go);
    } else {
        for (auto it = roots_.begin(); it != roots_.end(); ++it)
            if (it->get() == go) {
                owned = std::move(*it);
                roots_.erase(it);
                break;
            }
    }
    if (!owned) return false;
    if (parent) {
        parent->AddChild(std::move(owned));  // already in this scene: no second attach
    } else {
        roots_.push_back(std::move(owned));
        go->RefreshHierarchy();
    }
    const bool now = go->activeInHierarchy();
    if (was != now) go->RunActivation(now);
    return true;
}

GameObject* Scene::Find(const std::string& path, bool activeOnly) const {
    return FindIn(roots_, path, activeOnly);
}

GameObject* Scene::FindIn(const std::vector<std::unique_ptr<GameObject>>& roots,
                          const std::string& path, bool activeOnly) {
    size_t slash = path.find('/');
    if (slash == std::string::npos) {
        for (auto& r : roots)
            if (auto* f = r->FindDeep(path, activeOnly)) return f;
        return nullptr;
    }
    // A path may start at a root or anywhere below one.
    std::string head = path.substr(0, slash), rest = path.substr(slash + 1);
    // An explicit stack, filled in reverse so that roots and children are visited in their listed
    // order, each parent before its children.
    std::vector<GameObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Skipping an object here skips everything below it too, as its children are never pushed.
        if (g->destroyed() || (activeOnly && !g->activeSelf())) continue;
        // For "A/B/C" head is "A" and rest is "B/C". If this "A" has no such descendant, the
        // search goes on and a later "A" may still match.
        if (g->name == head) {
            GameObject* f = g->Find(rest);
            if (f && (!activeOnly || f->activeInHierarchy())) return f;
        }
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it)
            stack.push_back(it->get());
    }
    return nullptr;
}

void Scene::Register(Component* c) {
    // Only classes with a hook the loop calls join its list.
    c->hooks_ = c->DeclaredHooks();
    if (!c->hooks_) return;
    // The index is the component's slot in behaviours_; the hook lists store the same number, so
    // it must be set before AddToHookLists.
    c->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(c);
    AddToHookLists(c);
    if (!c->started_) pendingStart_.push_back(c);
}

// withHook_[k] belongs to kListedHooks[k] and holds slots in behaviours_, not pointers. Blanking
// one slot therefore covers every hook list, but moving slots means rebuilding them all.
void Scene::AddToHookLists(Component* c) {
    const auto at = static_cast<uint32_t>(c->behaviourIndex_);
    for (size_t k = 0; k < kListedHooks.size(); ++k)
        if (c->hooks_ & kListedHooks[k]) withHook_[k].push_back(at);
}

void Scene::Unregister(Component* c) {
    size_t i = c->behaviourIndex_;
    // A component without hooks never got a slot, so its index proves nothing until the slot is
    // seen to hold it.
    if (i < behaviours_.size() && behaviours_[i] == c) {
        // Erasing here would shift later slots and make the stored indexes point at the wrong
        // components.
        behaviours_[i] = nullptr;
        needsCompact_ = true;
    }
    if (!c->started_)
        std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
}

void Scene::Compact() {
    if (!needsCompact_) return;
    // Keeps the order of the survivors. From A, null, B the last one moves from slot 2 to slot 1,
    // so both its index and the hook lists are rebuilt below.
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    for (auto& list : withHook_) list.clear();
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        behaviours_[i]->behaviourIndex_ = i;
        AddToHookLists(behaviours_[i]);
    }
    needsCompact_ = false;
}

void Scene::Destroy(GameObject* go) {
    if (go && !go->destroyed()) pendingObjects_.push_back(go);
}

void Scene::Destroy(Component* c) {
    if (c && !c->destroyed_) pendingComponents_.push_back(c);
}

void Scene::RunDestroyHooks(GameObject* go) {
    // The subtree is deactivated first, while its components are still registered; then OnDestroy
    // runs on an object's own components before those of its children.
    if (go->activeInHierarchy()) go->RunActivation(false);
    for (auto& c : go->components()) {
        if (c->destroyed_) continue;
        // A component that never awoke gets no OnDestroy, but is still reported to the engine and
        // unregistered.
        if (c->awoken_) c->OnDestroy();
        engine_.ComponentGone(c.get());
        Unregister(c.get());
    }
    for (auto& ch : go->children()) RunDestroyHooks(ch.get());
}

void Scene::DestroyNow(GameObject* go) {
    RunDestroyHooks(go);
    go->MarkDestroyed();
    if (GameObject* p = go->parent()) {
        p->DetachChild(go);  // the returned owner frees it here
        return;
    }
    // From the back: a teardown takes the newest root first, so it finds each one at once.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        if (it->get() == go) {
            // Taken out before the erase, so the object is freed on return, when roots_ no longer
            // lists it. With three roots rbegin().base() is position 3, one past the element,
            // hence the std::next to reach position 2.
            auto owned = std::move(*it);
            roots_.erase(std::next(it).base());
            return;
        }
    }
}

void Scene::DestroyNow(Component* c) {
    if (c->enableCalled_) {
        // Cleared before the hook, so code that OnDisable calls already sees the component as
        // disabled.
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    engine_.ComponentGone(c);
    Unregister(c);
    // Set before RemoveComponent, after which c is not touched again. The object's transform is
    // only marked and stays in place.
    c->destroyed_ = true;
    if (c != static_cast<Component*>(c->gameObject()->transform())) c->gameObject()->RemoveComponent(c);
}

void Scene::FlushDestroyed() {
    // Destroy hooks may destroy more; loop until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The batch moves to a local, so hooks that call Destroy fill the member queue for the
        // next round without disturbing this loop. Components go before objects in each round.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& h : comps)
            if (Component* c = h.Get(); c && !c->destroyed_) DestroyNow(c);
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        // Each handle is resolved and checked again, because an earlier entry or its hooks may
        // have destroyed this object already.
        for (auto& h : objs)
            if (GameObject* g = h.Get(); g && !g->destroyed()) DestroyNow(g);
    }
    Compact();
}

void Scene::DestroyAll() {
    // Nothing starts during a teardown; an empty list keeps each Unregister from searching it.
    pendingStart_.clear();
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    // Destroy calls made by hooks during the teardown left entries here; with all roots gone they
    // are dropped.
    pendingObjects_.clear();
    pendingComponents_.clear();
    behaviours_.clear();
    for (auto& list : withHook_) list.clear();
    pendingStart_.clear();
    needsCompact_ = false;
}

}  // namespace wl
