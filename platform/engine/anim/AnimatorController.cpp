/*
 * Builds and checks the data an Animator plays: parameters, states and the transitions between
 * them, which refer to one another by index. The Add functions append without checking, so a
 * controller can be put together in steps. Validate then checks names, indices and values as a
 * whole. StateLength and StateLoops work out a state's timing from its clip and its own settings,
 * and expect a valid index.
 */
#include "platform/engine/anim/AnimatorController.h"

#include <cmath>
#include <set>

#include "platform/engine/anim/ClipTimeline.h"

namespace wl {

const char* ParameterTypeName(AnimatorParameter::Type t) {
    switch (t) {
        case AnimatorParameter::Type::Bool: return "bool";
        case AnimatorParameter::Type::Int: return "int";
        case AnimatorParameter::Type::Trigger: return "trigger";
    }
    return "?";
}

// Returns the first match or -1. Validate refuses duplicate names, so in a valid controller the
// match is the only one.
int AnimatorController::ParameterIndex(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Returns the new parameter's index, which conditions use to refer to it.
int AnimatorController::AddParameter(std::string n, AnimatorParameter::Type type,
                                     int defaultValue) {
    parameters.push_back({std::move(n), type, defaultValue});
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddState(std::string n, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
    AnimatorState s;
    s.name = std::move(n);
    s.clip = std::move(clip);
    s.speed = speed;
    states.push_back(std::move(s));
    return static_cast<int>(states.size()) - 1;
}

// The reference is for adding conditions or an exit time. It points into the vector, so finish
// with it before adding another transition, which may move the elements.
AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    transitions.push_back(std::move(t));
    return transitions.back();
}

namespace {
// Bools are tested for true or false, triggers only for being set, and ints only with the
// remaining modes.
bool FitsType(AnimatorCondition::Mode m, AnimatorParameter::Type t) {
    using M = AnimatorCondition::Mode;
    using T = AnimatorParameter::Type;
    switch (t) {
        case T::Bool: return m == M::True || m == M::False;
        case T::Trigger: return m == M::True;
        case T::Int: return m != M::True && m != M::False;
    }
    return false;
}
}  // namespace

// Stops at the first problem found. The Animator indexes states, parameters and values without
// further range checks, so it relies on this having passed.
Result<void> AnimatorController::Validate() const {
    if (states.empty()) return Failure("no states");
    const int nStates = static_cast<int>(states.size());
    const int nParams = static_cast<int>(parameters.size());
    if (defaultState < 0 || defaultState >= nStates)
        return Failure("default state " + std::to_string(defaultState) + " is not a state");
    // The views point at names inside this controller, which does not change during the check.
    std::set<std::string_view> seen;
    for (const AnimatorParameter& p : parameters) {
        if (!seen.insert(p.name).second) return Failure("parameter '" + p.name + "' twice");
        // Bools and triggers are stored as ints, so a default of 2 would be neither on nor off.
        if (p.type != AnimatorParameter::Type::Int && p.defaultValue != 0 && p.defaultValue != 1)
            return Failure("parameter '" + p.name + "' of type " + ParameterTypeName(p.type) +
                           " defaults to 0 or 1");
    }
    // Emptied so that a state may have the same name as a parameter.
    seen.clear();
    for (const AnimatorState& s : states) {
        if (!seen.insert(s.name).second) return Failure("state '" + s.name + "' twice");
        if (!std::isfinite(s.speed)) return Failure("state '" + s.name + "': speed not finite");
    }
    for (const AnimatorTransition& t : transitions) {
        if (t.from != AnimatorTransition::kAnyState && (t.from < 0 || t.from >= nStates))
            return Failure("a transition comes from state " + std::to_string(t.from) +
                           ", which is not a state");
        if (t.to < 0 || t.to >= nStates)
            return Failure("a transition goes to state " + std::to_string(t.to) +
                           ", which is not a state");
        // The name lookups rely on the range checks above; a negative from can only be kAnyState
        // by now.
        const std::string what = "transition from " +
                                 (t.from < 0 ? std::string("any state") : "'" + states[t.from].name + "'") +
                                 " to '" + states[t.to].name + "'";
        // With neither of them, nothing would say when to leave the state.
        if (t.conditions.empty() && !t.exitTime)
            return Failure(what + " has neither a condition nor an exit time");
        // Values above 1 are allowed, as exit times count in passes of the state.
        if (t.exitTime && !(std::isfinite(*t.exitTime) && *t.exitTime >= 0))
            return Failure(what + ": exit time must be a number from 0 on");
        for (const AnimatorCondition& c : t.conditions) {
            if (c.parameter < 0 || c.parameter >= nParams)
                return Failure(what + ": condition on parameter " + std::to_string(c.parameter) +
                               ", which is not a parameter");
            const AnimatorParameter& p = parameters[c.parameter];
            if (!FitsType(c.mode, p.type))
                return Failure(what + ": parameter '" + p.name + "' of type " +
                               ParameterTypeName(p.type) + " cannot be tested that way");
        }
    }
    return {};
}

// A state with no clip, or a clip of no duration, counts as 1 second long. The Animator divides by
// this length, so it must not be 0.
double AnimatorController::StateLength(int state) const {
    const AnimatorState& s = states[static_cast<size_t>(state)];
    const float d = s.clip ? ClipTimeline::Duration(*s.clip) : 0.f;
    return d > 0 ? d : 1.0;
}

bool AnimatorController::StateLoops(int state) const {
    const AnimatorState& s = states[static_cast<size_t>(state)];
    // A loop setting on the state wins over the clip's, even when it is false. Without one the
    // clip decides, and a state with no clip does not loop.
    if (s.loop) return *s.loop;
    return s.clip && s.clip->loop;
}

}  // namespace wl
