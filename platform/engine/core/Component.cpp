/*
 * Implements the part of a component that depends on its surroundings: finding its engine,
 * switching it on and off, and handing routines and delayed calls to that engine's schedulers. The
 * schedulers hold the running work, with the component passed as the key, so stopping or
 * cancelling needs no list here. The enable flags shared with the engine keep OnEnable and
 * OnDisable paired.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"

namespace wl {

EngineCore& Component::engine() const {
    Scene* s = owner_ ? owner_->scene() : nullptr;
    return s ? s->engine() : EngineCore::Current();
}

const std::string& Component::name() const {
    // A static empty string, because the method returns a reference and there may be no owner.
    static const std::string none;
    return owner_ ? owner_->name : none;
}

void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The new flag is already stored at this point, so a component outside a scene or not yet
    // awake keeps the setting without its hooks running.
    if (!owner_ || !owner_->scene() || !awoken_ || destroyed_) return;
    if (on && owner_->activeInHierarchy() && !enableCalled_) {
        // Set before the hook runs: if OnEnable itself disables the component, the nested call
        // sees the flag and OnDisable still follows.
        enableCalled_ = true;
        OnEnable();
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
        // Ends the routines of the disabled component; its delayed calls stay scheduled.
        engine().ComponentStopped(this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Refused with an empty handle, since disabling would already have stopped such a routine.
    if (!isActiveAndEnabled()) {
        Log::Warning("Coroutine couldn't be started because {0} is not active", name());
        return {};
    }
    auto state = engine().routines().Start(this, routine.Release());
    return RoutineHandle(state);
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    engine().routines().Stop(routine.lock());
}

void Component::StopAllCoroutines() { engine().routines().StopAll(this); }

// A single call is a repeating one with rate 0.
void Component::Invoke(const std::string& op, float delay) { InvokeRepeating(op, delay, 0); }

void Component::InvokeRepeating(const std::string& op, float delay, float rate) {
    // Checking the name now reports a wrong one at the call site instead of after the delay.
    if (!Registry::Instance().FindOperation(TypeName(), op)) {
        Log::Error("Invoke: {0} has no operation '{1}'", TypeName(), op);
        return;
    }
    engine().invokes().Add(this, op, delay, rate);
}

// A null name stands for all operations of this component.
void Component::CancelInvoke() { engine().invokes().Cancel(this, nullptr); }

void Component::CancelInvoke(const std::string& op) {
    engine().invokes().Cancel(this, &op);
}

bool Component::IsInvoking(const std::string& op) const {
    return engine().invokes().IsInvoking(this, &op);
}

bool Component::IsInvoking() const { return engine().invokes().IsInvoking(this, nullptr); }

}  // namespace wl
