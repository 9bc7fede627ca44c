/*
 * Plays a controller's states on an object, one Advance per animator step. Setters and Play only
 * record values or a request; Advance picks them up, moves the time, fires the events passed, may
 * take a transition, and at last writes the pose through Sample. Sync runs first in these paths
 * and resets the playing state when the controller has changed. Event operations can call back
 * into this animator, so the code that fires them compares bound_ afterwards before going on.
 */
#include "platform/engine/anim/Animator.h"

#include <cmath>

#include "platform/engine/anim/AnimatorSystem.h"
#include "platform/engine/anim/ClipTimeline.h"
#include "platform/engine/anim/TransitionRules.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

namespace {
std::string Where(const Component& c) {
    return c.gameObject() ? c.gameObject()->Path() : std::string("(no object)");
}
}  // namespace

void Animator::Start() { AnimatorSystem::Current().Add(this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Sync();
}

// Compares pointers, so a controller edited in place is not noticed. bound_ is set before
// validation: an invalid controller is thus reported once, and later calls just return the stored
// false.
bool Animator::Sync() {
    if (controller_ == bound_) return valid_;
    bound_ = controller_;
    valid_ = false;
    values_.clear();
    state_ = -1;
    time_ = 0;
    // The request holds a state index of the old controller, which means nothing in the new one.
    pendingPlay_.reset();
    bindings_.clear();
    reportedMissing_.clear();
    if (!bound_) return false;
    if (auto ok = bound_->Validate(); !ok) {
        Log::Error("Animator on '{0}': controller '{1}' cannot play: {2}", Where(*this),
                   bound_->name, ok.error());
        return false;
    }
    for (const AnimatorParameter& p : bound_->parameters) values_.push_back(p.defaultValue);
    // One empty slot per state; Sample fills a slot when its state is first shown.
    bindings_.resize(bound_->states.size());
    valid_ = true;
    return true;
}

// Shared lookup behind the setters and getters. The index it returns fits both bound_->parameters
// and values_, which Sync fills in the same order; op is used only in the warning.
int Animator::Parameter(const std::string& name, AnimatorParameter::Type type, const char* op) {
    if (!Sync()) {
        Log::Warning("Animator on '{0}' has no controller to play; {1}('{2}') does nothing",
                     Where(*this), op, name);
        return -1;
    }
    const int i = bound_->ParameterIndex(name);
    if (i < 0) {
        Log::Warning("Animator on '{0}': parameter '{1}' does not exist", Where(*this), name);
        return -1;
    }
    const AnimatorParameter::Type actual = bound_->parameters[static_cast<size_t>(i)].type;
    if (actual != type) {
        Log::Warning("Animator on '{0}': parameter '{1}' is of type {2}, not {3}", Where(*this), name,
                     ParameterTypeName(actual), ParameterTypeName(type));
        return -1;
    }
    return i;
}

// All parameter types share the int vector values_; a bool or a trigger is kept as 0 or 1.
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Parameter(name, AnimatorParameter::Type::Bool, "SetBool"); i >= 0)
        values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) {
    const int i = Parameter(name, AnimatorParameter::Type::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (int i = Parameter(name, AnimatorParameter::Type::Int, "SetInteger"); i >= 0)
        values_[static_cast<size_t>(i)] = value;
}

int Animator::GetInteger(const std::string& name) {
    const int i = Parameter(name, AnimatorParameter::Type::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameter::Type::Trigger, "SetTrigger"); i >= 0)
        values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (int i = Parameter(name, AnimatorParameter::Type::Trigger, "ResetTrigger"); i >= 0)
        values_[static_cast<size_t>(i)] = 0;
}

// Asks controller_ rather than bound_, so it needs no Sync, can stay const and gives no warning
// for an unknown name.
bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

int Animator::StateFor(const std::string& state) {
    if (!Sync()) {
        Log::Warning("Animator on '{0}' has no controller to play; Play('{1}') does nothing",
                     Where(*this), state);
        return -1;
    }
    const int i = bound_->StateIndex(state);
    if (i < 0) Log::Warning("Animator on '{0}': state '{1}' does not exist", Where(*this), state);
    return i;
}

// The empty time lets Advance tell this call from Play(name, 0), which restarts a state that is
// already playing.
void Animator::Play(const std::string& state) {
    if (int i = StateFor(state); i >= 0) pendingPlay_ = PendingPlay{i, std::nullopt};
}

void Animator::Play(const std::string& state, float normalizedTime) {
    // A NaN or infinite time would spoil time_ for good, so it becomes the start of the state.
    if (int i = StateFor(state); i >= 0)
        pendingPlay_ = PendingPlay{i, std::isfinite(normalizedTime) ? normalizedTime : 0.f};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!bound_ || state_ < 0) return info;
    info.name = bound_->states[static_cast<size_t>(state_)].name;
    // time_ is not wrapped on loops: 5 seconds into a 2 second state gives 2.5, two passes done
    // and half of the third.
    info.normalizedTime = static_cast<float>(time_ / length_);
    info.length = static_cast<float>(length_);
    info.loop = loop_;
    return info;
}

void Animator::Rebind() {
    // Sample binds again when it next needs a slot, so the objects are looked up in the tree as it
    // is then.
    for (auto& b : bindings_) b.reset();
}

// One step does one of three things: carries out a Play request, enters the default state, or
// advances the current state. The first two return without using dt, so a new state is shown where
// it begins.
void Animator::Advance(float dt) {
    if (!Sync()) return;
    // Events may hand this animator another controller; the one playing stays alive meanwhile.
    const std::shared_ptr<const AnimatorController> playing = bound_;
    const AnimatorController& c = *playing;
    if (pendingPlay_) {
        const PendingPlay p = *pendingPlay_;
        // Cleared before Enter, whose events may call Play again; that new request must survive
        // until the next step.
        pendingPlay_.reset();
        // A Play without a time for the current state falls through, and the state advances as
        // usual.
        if (p.normalizedTime || p.state != state_) {
            Enter(p.state, p.normalizedTime.value_or(0.f));
            if (bound_ == playing) Sample();
            return;
        }
    }
    // There is no state yet after Sync has taken up a controller.
    if (state_ < 0) {
        Enter(c.defaultState, 0);
        if (bound_ == playing) Sample();
        return;
    }
    const double t0 = time_;
    // The animator's speed and the state's speed multiply: dt 0.5 with speeds 2 and 3 moves the
    // time by 3 seconds. A negative product plays backwards.
    double t1 = t0 + static_cast<double>(dt) * speed * c.states[static_cast<size_t>(state_)].speed;
    // If the product overflows, the time stays where it was.
    if (!std::isfinite(t1)) t1 = t0;
    // Without a loop, backward play stops at the start. A looping state may go below 0, and the
    // upper end is not cut off here.
    if (!loop_ && t1 < 0) t1 = 0;
    // Stored before the events fire, so an operation that asks for the state info sees the new
    // time.
    time_ = t1;
    if (const auto& clip = c.states[static_cast<size_t>(state_)].clip) {
        std::vector<const AnimationEvent*> crossed;
        ClipTimeline::Crossed(*clip, length_, loop_, t0, t1, crossed);
        Fire(crossed);
    }
    if (bound_ != playing) return;
    // A Play from an event wins over the transitions.
    if (!pendingPlay_ && isActiveAndEnabled()) {
        // Both ends of the step are passed in passes of the state, not seconds. length_ is above
        // 0, as StateLength sees to.
        const int next = TransitionRules::Choose(c, state_, values_, t0 / length_, t1 / length_, loop_);
        if (next >= 0) {
            const AnimatorTransition& t = c.transitions[static_cast<size_t>(next)];
            // Taking a transition uses up the triggers it tests. Other triggers stay set for a
            // later step.
            for (const AnimatorCondition& cond : t.conditions)
                if (c.parameters[static_cast<size_t>(cond.parameter)].type ==
                    AnimatorParameter::Type::Trigger)
                    values_[static_cast<size_t>(cond.parameter)] = 0;
            Enter(t.to, 0);
            if (bound_ != playing) return;
        }
    }
    // Runs after a transition, so the frame shows the new state instead of the end of the old one.
    Sample();
}

// Length and loop must be set before the time, which depends on both: a normalized time of 0.5 in
// a 4 second state starts at 2 seconds. Events may change the animator before this returns, so
// callers check bound_ again.
void Animator::Enter(int state, double normalizedTime) {
    state_ = state;
    length_ = bound_->StateLength(state);
    loop_ = bound_->StateLoops(state);
    time_ = normalizedTime * length_;
    if (!loop_ && time_ < 0) time_ = 0;
    if (const auto& clip = bound_->states[static_cast<size_t>(state)].clip) {
        std::vector<const AnimationEvent*> at;
        ClipTimeline::At(*clip, length_, loop_, time_, at);
        Fire(at);
    }
}

// The events must belong to the current state's clip. The local pointer keeps that controller, and
// with it the clip and its events, alive if an operation sets another one. A Play from an
// operation does not stop the loop, since it only leaves a request.
void Animator::Fire(const std::vector<const AnimationEvent*>& events) {
    if (events.empty()) return;
    const auto playing = bound_;
    const int state = state_;
    const AnimationClip& clip = *playing->states[static_cast<size_t>(state)].clip;
    for (const AnimationEvent* e : events) {
        Dispatch(*e, clip);
        // What an operation did to this animator ends the rest of the step's events.
        if (bound_ != playing || state_ != state || !isActiveAndEnabled()) return;
    }
}

// Calls the operation on each live component of the object whose type has it, in component order.
void Animator::Dispatch(const AnimationEvent& e, const AnimationClip& clip) {
    GameObject* go = gameObject();
    if (!go) return;
    const Registry& reg = Registry::Instance();
    // The operations may add or remove components; call the ones found now, while they live.
    std::vector<Handle<Component>> receivers;
    for (const auto& comp : go->components())
        if (!comp->destroyed() && reg.FindOperation(comp->TypeName(), e.function))
            receivers.emplace_back(comp.get());
    if (receivers.empty()) {
        // One report per clip and function name, or a looping clip would log on every pass. Sync
        // clears the set when the controller changes.
        if (!reportedMissing_.emplace(&clip, e.function).second) return;
        std::string tried;
        for (const auto& comp : go->components()) {
            if (comp->destroyed()) continue;
            if (!tried.empty()) tried += ", ";
            tried += comp->TypeName();
        }
        Log::Error("AnimationEvent '{0}' of clip '{1}' on '{2}' has no receiver: no operation "
                   "'{0}' on {3}",
                   e.function, clip.name, go->Path(), tried);
        return;
    }
    for (const Handle<Component>& h : receivers)
        if (Component* r = h.Get(); r && !r->destroyed()) reg.Call(*r, e.function, e.arg);
}

void Animator::Sample() {
    if (state_ < 0 || !gameObject()) return;
    const auto& clip = bound_->states[static_cast<size_t>(state_)].clip;
    // A state without a clip writes nothing, so the objects keep what the previous state left on
    // them.
    if (!clip) return;
    auto& binding = bindings_[static_cast<size_t>(state_)];
    if (!binding) {
        binding = std::make_unique<ClipBinding>();
        binding->Bind(*clip, *gameObject());
    }
    // time_ may lie outside a single pass; Position turns it into the time to read on the clip.
    binding->Apply(static_cast<float>(ClipTimeline::Position(time_, length_, loop_)));
}

void Animator::Register(Registry& r) {
    // A controller named by content (a bundle's) binds when the animator first plays.
    r.Class<Animator>()
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed)
        .Op("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play))
        .Op("SetTrigger", &Animator::SetTrigger)
        .Op("ResetTrigger", &Animator::ResetTrigger);
}

}  // namespace wl
