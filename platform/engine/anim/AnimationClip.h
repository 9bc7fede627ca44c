#pragma once
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Arg.h"

namespace wl {

// Keyframed values over time, bound to objects by their path below the animated root
// ("" is the root itself, "Body/Arm" a grandchild), plus events that call an operation by
// name at a time. Plain data shared by the glTF loader, bundles and the Animator.
struct AnimationCurve {
    enum class Property : uint8_t {
        Position,       // local position, xyz
        Rotation,       // local rotation, quaternion xyzw
        Scale,          // local scale, xyz
        Active,         // the object's active flag, x > 0.5 is active (always stepped)
        MaterialFloat,  // the renderer's own material property `property`, x
        MaterialColor,  // the renderer's own material property `property`, rgba
    };
    enum class Interpolation : uint8_t { Linear, Step };

    std::string path;
    Property property = Property::Position;
    std::string materialProperty;  // for the Material kinds
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;       // seconds, ascending
    std::vector<glm::vec4> values;  // one per time
};

struct AnimationEvent {
    float time = 0;        // seconds on the clip
    std::string function;  // operation name, called on the animator's object's components
    Arg arg;               // None, Text, Int or Float
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; the last key's time when not given
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // ascending by time
};

}  // namespace wl
