#pragma once
#include <vector>

#include "platform/engine/anim/AnimatorController.h"

namespace wl {

// Which transition a state takes after a step of play: any-state transitions first, then the
// state's own, each in the controller's order; the first whose conditions hold and whose exit
// time (if it has one) is reached wins.
class TransitionRules {
public:
    // The parameter values an animator holds, one per controller parameter (bools and
    // triggers 0 or 1).
    static bool ConditionsHold(const AnimatorTransition& t, const std::vector<int>& values);
    // Whether the step from normalized time n0 to n1 reaches the transition's exit time.
    static bool ExitReached(const AnimatorTransition& t, double n0, double n1, bool loop);
    // The index of the transition to take, or -1.
    static int Choose(const AnimatorController& c, int current, const std::vector<int>& values,
                      double n0, double n1, bool loop);
};

}  // namespace wl
