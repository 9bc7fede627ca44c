#pragma once
#include <string>
#include <string_view>

#include "platform/engine/core/Object.h"

namespace wl {

class EngineCore;
class GameObject;
class Transform;
class Routine;
class RoutineHandle;
struct Arg;

// Declares the class name the registry knows a component by.
#define WL_COMPONENT(Name)                                              \
public:                                                                 \
    static constexpr const char* kTypeName = #Name;                     \
    const char* TypeName() const override { return kTypeName; }

// Base of every component. The engine calls the hooks at fixed moments of the object's life.
class Component : public Object {
public:
    ~Component() override = default;
    virtual const char* TypeName() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the class as not having the hook, so the frame loop stops calling
    // it after the first time. An override must not call them.
    virtual void Update() { skipHooks_ |= kSkipUpdate; }
    virtual void FixedUpdate() { skipHooks_ |= kSkipFixedUpdate; }
    virtual void LateUpdate() { skipHooks_ |= kSkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Whether the engine runs Update/FixedUpdate/LateUpdate for this class at all.
    virtual bool WantsUpdate() const { return true; }

    GameObject* gameObject() const { return owner_; }
    // The engine of this component's scene (the current one while it is in none).
    EngineCore& engine() const;
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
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

    // Engine bookkeeping.
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable did not yet
    bool destroyed_ = false;
    static constexpr unsigned kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipLateUpdate = 4;
    unsigned skipHooks_ = 0;     // per-frame hooks the class does not have
    int routineCount_ = 0;       // routines running for this component
    size_t behaviourIndex_ = 0;  // place in the scene's per-frame list

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
};

}  // namespace wl

// Template members that need GameObject are defined at the end of GameObject.h.
#include "platform/engine/core/GameObject.h"
