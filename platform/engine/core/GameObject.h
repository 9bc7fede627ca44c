#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Component;
class Transform;
class Scene;

// A named node of a scene: active flag, transform, parent, children and components.
class GameObject : public Object {
public:
    explicit GameObject(std::string name, bool rect = false);
    ~GameObject() override;

    std::string name;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return hierarchyActive_; }
    void SetActive(bool on);

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const { return scene_; }

    // Takes ownership of child and moves it under this object.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    // Releases a child from this object (for reparenting).
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    Component* AddComponent(std::unique_ptr<Component> c);
    // Frees a component (after its destroy hooks ran).
    void RemoveComponent(Component* c);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    Component* GetComponentByName(const std::string& typeName) const;

    // Direct child by name, or a path "A/B/C" below this object.
    GameObject* Find(const std::string& path) const;
    // First descendant (depth first, including this one) with that name.
    GameObject* FindDeep(const std::string& name, bool activeOnly = false);
    // "Root/Child/Leaf" from the scene root.
    std::string Path() const;

    bool destroyed() const { return destroyed_; }

    // Engine internals.
    void AttachToScene(Scene* scene);
    void MarkDestroyed();
    void RunActivation(bool nowActive);

private:
    friend class Scene;
    bool active_ = true;
    bool hierarchyActive_ = true;  // cached: this and every parent active
    void RefreshHierarchy();
    bool destroyed_ = false;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Inline: per-frame scripts call it on every update.
inline Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace wl
