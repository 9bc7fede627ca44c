#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/core/Object.h"

namespace wl {

class EngineCore;
class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct RoutineState;
struct Arg;

// Declares the class name the registry knows a component by and the registered class it
// derives from (Component for a direct subclass). Also reports, from the class's own
// declarations, which per-frame hooks it overrides, so the frame loop visits only those.
#define WL_COMPONENT(Name, BaseClass) WL_COMPONENT_NAMED(Name, #Name, BaseClass)

// The same for a class whose content name is no C++ identifier (a Chinese title).
#define WL_COMPONENT_NAMED(Name, TypeNameText, BaseClass)                                  \
private:                                                                                   \
    unsigned DeclaredHooks() const override {                                              \
        static_assert(std::is_base_of_v<BaseClass, Name>, #Name " must derive from " #BaseClass); \
        return ::wl::HookBits<decltype(&Name::Start), decltype(&Name::Update),             \
                              decltype(&Name::FixedUpdate), decltype(&Name::LateUpdate),   \
                              decltype(&Name::OnApplicationPause),                         \
                              decltype(&Name::OnApplicationQuit)>;                         \
    }                                                                                      \
                                                                                           \
public:                                                                                    \
    using RegisteredBase = BaseClass;                                                      \
    static constexpr const char* kTypeName = TypeNameText;                                 \
    const char* TypeName() const override { return kTypeName; }

// Base of every component. The engine calls the hooks at fixed moments of the object's life.
class Component : public Object {
public:
    ~Component() override = default;
    virtual const char* TypeName() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop calls these only for classes that override them (see WL_COMPONENT); an
    // override may call the base version.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject* gameObject() const { return owner_; }
    // The engine of this component's scene (the current one while it is in none).
    EngineCore& engine() const;
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    // Destroyed, or waiting for the end of the frame to be freed.
    bool destroyed() const { return destroyed_; }
    void set_enabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines: C++20 coroutines owned by this component, stopped when it is disabled
    // or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // Delayed calls of this component's registered operations by name.
    void Invoke(const std::string& op, float delay);
    void InvokeRepeating(const std::string& op, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& op);
    bool IsInvoking(const std::string& op) const;
    bool IsInvoking() const;

    // Hook bits reported by DeclaredHooks.
    static constexpr unsigned kHookStart = 1, kHookUpdate = 2, kHookFixedUpdate = 4,
                              kHookLateUpdate = 8, kHookPause = 16, kHookQuit = 32;

private:
    // Lifecycle bookkeeping, kept by the engine alone.
    friend class GameObject;
    friend class Scene;
    friend class EngineCore;
    friend class RoutineScheduler;
    virtual unsigned DeclaredHooks() const = 0;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable did not yet
    bool destroyed_ = false;
    unsigned hooks_ = 0;         // DeclaredHooks(), read when the component joins a scene
    RoutineState* routines_ = nullptr;  // first routine running for this component
    size_t behaviourIndex_ = 0;  // place in the scene's per-frame list
};

// The hook bits of a class, from where each hook is declared: a pointer to a member that the
// class inherits unchanged from Component has Component as its class.
template <class M>
struct HookSource;
template <class C, class... A>
struct HookSource<void (C::*)(A...)> {
    static constexpr bool kOverridden = !std::is_same_v<C, Component>;
};
template <class Start, class Update, class Fixed, class Late, class Pause, class Quit>
inline constexpr unsigned HookBits =
    (HookSource<Start>::kOverridden ? Component::kHookStart : 0u) |
    (HookSource<Update>::kOverridden ? Component::kHookUpdate : 0u) |
    (HookSource<Fixed>::kOverridden ? Component::kHookFixedUpdate : 0u) |
    (HookSource<Late>::kOverridden ? Component::kHookLateUpdate : 0u) |
    (HookSource<Pause>::kOverridden ? Component::kHookPause : 0u) |
    (HookSource<Quit>::kOverridden ? Component::kHookQuit : 0u);

}  // namespace wl

// Template members that need GameObject are defined at the end of GameObject.h.
#include "platform/engine/core/GameObject.h"
