/*
 * Keeps a tree in which each object owns its children and components, and fires Awake, OnEnable
 * and OnDisable as activity changes. SetActive, AddChild and AddComponent run hooks only on an
 * object that has a scene; before that they just store state. The cached hierarchy flag is
 * refreshed before hooks run, because the hooks and their guards read it. MarkDestroyed only flags
 * a subtree, and name lookups skip flagged objects while they still exist.
 */
#include "platform/engine/core/GameObject.h"

#include <algorithm>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"

namespace wl {

GameObject::GameObject(std::string n, bool rect) : name(std::move(n)) {
    std::unique_ptr<Component> t;
    if (rect) t = std::make_unique<RectTransform>();
    else t = std::make_unique<Transform>();
    // Borrowed pointer into components_, where the transform is the first entry.
    transform_ = static_cast<Transform*>(t.get());
    t->owner_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components; handles to all of them go empty.
    children_.clear();
    components_.clear();
}

// Goes top down, since each child reads its parent's cached flag, which must already be current.
void GameObject::RefreshHierarchy() {
    hierarchyActive_ = active_ && (!parent_ || parent_->hierarchyActive_);
    for (auto& ch : children_) ch->RefreshHierarchy();
}

void GameObject::SetActive(bool on) {
    if (active_ == on || destroyed_) return;
    bool was = activeInHierarchy();
    active_ = on;
    RefreshHierarchy();
    bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so only the object's own flag changes and no
    // hook runs.
    if (scene_ && was != now) RunActivation(now);
}

void GameObject::RunActivation(bool nowActive) {
    // Components and children may change while their hooks run; walk by index.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The raw pointer stays good if a hook adds components: the vector may reallocate, but the
        // components themselves do not move.
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            // An earlier hook may have switched this object or a parent off; going on would enable
            // components of an inactive object.
            if (!activeInHierarchy()) return;
            if (!c->awoken_) {
                // Set before the call, so a nested activation from inside Awake cannot run it
                // twice.
                c->awoken_ = true;
                c->Awake();
            }
            // Tested after Awake, which may have disabled the component, deactivated the object or
            // already caused OnEnable through a nested activation.
            if (c->enabled() && !c->enableCalled_ && activeInHierarchy()) {
                c->enableCalled_ = true;
                c->OnEnable();
            }
        } else if (c->enableCalled_) {
            // Only components that received OnEnable get OnDisable, which keeps the two calls
            // paired.
            c->enableCalled_ = false;
            c->OnDisable();
            (scene_ ? scene_->engine() : EngineCore::Current()).ComponentStopped(c);
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* ch = children_[i].get();
        // A child whose own flag is off was inactive before and stays so, and its subtree with it.
        if (ch->active_ && !ch->destroyed_) ch->RunActivation(nowActive);
    }
}

void GameObject::AttachToScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : components_) scene->Register(c.get());
    for (auto& ch : children_) ch->AttachToScene(scene);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->RefreshHierarchy();
    children_.push_back(std::move(child));
    // DetachChild leaves scene_ set, so a reparented child is not registered again. A new one is
    // attached before activation, so its Awake already sees parent and scene.
    if (scene_ && !raw->scene_) {
        raw->AttachToScene(scene_);
        if (raw->activeInHierarchy()) raw->RunActivation(true);
    }
    return raw;
}

// Ownership passes to the caller; null means the pointer is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == child) {
            auto owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            owned->RefreshHierarchy();
            return owned;
        }
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (scene_) {
        scene_->Register(raw);
        if (activeInHierarchy()) {
            raw->awoken_ = true;
            raw->Awake();
            // Awake may have changed any of these, or already led to OnEnable.
            if (raw->enabled() && activeInHierarchy() && !raw->enableCalled_) {
                raw->enableCalled_ = true;
                raw->OnEnable();
            }
        }
    }
    return raw;
}

void GameObject::RemoveComponent(Component* c) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == c) {
            components_.erase(it);
            return;
        }
    }
}

Component* GameObject::GetComponentByName(const std::string& typeName) const {
    const auto& reg = Registry::Instance();
    for (auto& c : components_)
        if (!c->destroyed_ && reg.IsA(c->TypeName(), typeName)) return c.get();
    return nullptr;
}

// "A/B/C" splits into head "A" and rest "B/C". Siblings sharing a name are tried in turn, so a
// first "A" lacking "B/C" does not hide a second.
GameObject* GameObject::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->destroyed_ || ch->name != head) continue;
        if (slash == std::string::npos) return ch.get();
        if (auto* found = ch->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindDeep(const std::string& n, bool activeOnly) {
    if (destroyed_) return nullptr;
    // Tests the object's own flag, so an inactive parent above the starting object does not stop
    // the search.
    if (activeOnly && !active_) return nullptr;
    if (name == n) return this;
    for (auto& ch : children_)
        if (auto* f = ch->FindDeep(n, activeOnly)) return f;
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : components_) c->destroyed_ = true;
    for (auto& ch : children_) ch->MarkDestroyed();
}

}  // namespace wl
