/*
 * Decides which animator transition a step of play fires, from arguments alone and with no state
 * kept between calls. Choose filters the controller's transitions by source state, then asks
 * ExitReached about the time and ConditionsHold about the parameters. Both must agree.
 */
#include "platform/engine/anim/TransitionRules.h"

#include <cmath>

namespace wl {

bool TransitionRules::ConditionsHold(const AnimatorTransition& t, const std::vector<int>& values) {
    using M = AnimatorCondition::Mode;
    for (const AnimatorCondition& c : t.conditions) {
        // The index is not checked here, so each condition's parameter must be a valid index into
        // values.
        const int v = values[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case M::True: ok = v != 0; break;
            case M::False: ok = v == 0; break;
            case M::Greater: ok = v > c.threshold; break;
            case M::Less: ok = v < c.threshold; break;
            case M::Equals: ok = v == c.threshold; break;
            case M::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool TransitionRules::ExitReached(const AnimatorTransition& t, double n0, double n1, bool loop) {
    if (!t.exitTime) return true;
    const double e = *t.exitTime;
    if (loop && e < 1) {
        // Once per pass, as the pass crosses the fraction.
        if (n1 <= n0) return false;
        // With e 0.25, a step from 1.1 to 1.3 gives floor(1.05) = 1 against floor(0.85) = 0, so it
        // fires; 1.3 to 1.5 gives 1 and 1.
        return std::floor(n1 - e) > std::floor(n0 - e);
    }
    // Stays true on later steps, so a condition met after the exit time still fires.
    return n1 >= e;
}

int TransitionRules::Choose(const AnimatorController& c, int current,
                            const std::vector<int>& values, double n0, double n1, bool loop) {
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < c.transitions.size(); ++i) {
            const AnimatorTransition& t = c.transitions[i];
            const bool any = t.from == AnimatorTransition::kAnyState;
            if (pass == 0 ? !any : t.from != current) continue;
            if (any && t.to == current && !t.canTransitionToSelf) continue;
            // Never taken: it would leave the state on every frame.
            if (t.conditions.empty() && !t.exitTime) continue;
            if (ExitReached(t, n0, n1, loop) && ConditionsHold(t, values)) return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace wl
