#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/core/Result.h"

namespace wl {

struct AnimatorParameter {
    enum class Type : uint8_t { Bool, Int, Trigger };
    std::string name;
    Type type = Type::Bool;
    int defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
    // True and False test a bool; True also tests a trigger (and the transition taken consumes
    // it); the comparisons test an integer against the threshold.
    enum class Mode : uint8_t { True, False, Greater, Less, Equals, NotEqual };
    int parameter = 0;  // index into the controller's parameters
    Mode mode = Mode::True;
    int threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state that lasts 1 s
    float speed = 1;
    std::optional<bool> loop;  // unset: the clip's own flag
};

// From a state (or from any state) to another when every condition holds. With an exit time
// the transition also waits for the state's normalized time: a looping state with an exit time
// below 1 may leave each time its pass crosses that fraction; otherwise the state may leave at
// any frame from the exit time on (a one-shot clip that ends and then waits for a parameter).
// A transition needs a condition or an exit time.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = true;  // any-state transitions: may restart the current state

    AnimatorTransition& When(int parameter, AnimatorCondition::Mode mode, int threshold = 0) {
        conditions.push_back({parameter, mode, threshold});
        return *this;
    }
};

// A state machine that many animators play: parameters with defaults, states with clips, a
// default state and transitions. Plain data; an animator holds it shared and never changes it.
class AnimatorController {
public:
    // Fields that name a controller find it by this kind (a bundle's controller assets).
    static constexpr const char* kResourceKind = "AnimatorController";

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;

    // -1 when there is none of that name.
    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;

    int AddParameter(std::string name, AnimatorParameter::Type type, int defaultValue = 0);
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorTransition& AddTransition(int from, int to);

    // Every index in range, each condition's mode fits its parameter, every transition has a
    // condition or an exit time, numbers finite, names of one kind unique.
    Result<void> Validate() const;

    // A state's seconds per pass: its clip's duration, or 1 s for an empty state.
    double StateLength(int state) const;
    bool StateLoops(int state) const;
};

const char* ParameterTypeName(AnimatorParameter::Type t);

}  // namespace wl
