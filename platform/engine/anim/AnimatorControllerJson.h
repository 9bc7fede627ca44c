#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/Result.h"

namespace wl {

// An animator controller as JSON:
//   {"name": "Story",
//    "parameters": [{"name": "Next", "type": "bool", "default": false},
//                   {"name": "Dir", "type": "int", "default": 0}, {"name": "Go", "type": "trigger"}],
//    "states": [{"name": "Intro", "clip": "Intro"}, {"name": "Wait", "clip": {...}, "loop": true},
//               {"name": "Idle", "speed": 0.5}],
//    "defaultState": "Intro",
//    "transitions": [
//      {"from": "Intro", "to": "Wait", "exitTime": 1},
//      {"from": "Wait", "to": "Idle", "conditions": [{"parameter": "Next", "mode": "true"}]},
//      {"from": "Idle", "to": "Wait", "conditions": [{"parameter": "Dir", "mode": "greater",
//                                                     "value": 0}]},
//      {"anyState": true, "to": "Intro", "conditions": [{"parameter": "Go", "mode": "trigger"}],
//       "canTransitionToSelf": false}]}
// A state's "clip" names a clip the caller's lookup finds (a bundle's clip asset), or is a clip
// written out in place (AnimationClipJson's form); a state without one is empty and lasts 1 s.
// "loop" defaults to the clip's own, "speed" to 1, "defaultState" to the first state.
// Condition modes: "true" and "false" for bools, "trigger" for triggers, "greater", "less",
// "equals" and "notEqual" with an integer "value" for ints. A transition comes "from" a state or
// has "anyState": true; "exitTime" (normalized) is optional, but a transition needs it or a
// condition. Any problem fails the whole read with a message naming the place.
class AnimatorControllerJson {
public:
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string&)>;

    static constexpr uint64_t kMaxBytes = 16u << 20;
    static constexpr size_t kMaxParameters = 256;
    static constexpr size_t kMaxStates = 1024;
    static constexpr size_t kMaxTransitions = 4096;
    static constexpr size_t kMaxConditions = 32;

    static Result<std::shared_ptr<AnimatorController>> Read(const nlohmann::json& j,
                                                            const ClipLookup& clips);
    static Result<std::shared_ptr<AnimatorController>> Parse(std::string_view text,
                                                             const ClipLookup& clips);
};

}  // namespace wl
