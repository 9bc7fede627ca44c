#pragma once
#include <glm/vec4.hpp>

#include "platform/engine/anim/AnimationClip.h"

namespace wl {

// A curve's value at a time: before the first key the first value, after the last the last;
// between keys Linear blends (rotations along the shorter arc) and Step holds the earlier key.
// The active flag always steps.
class CurveSampler {
public:
    static glm::vec4 Sample(const AnimationCurve& curve, float t);
    // Spherical blend of two unit quaternions (xyzw) the shorter way round; close ones blend
    // linearly and are normalised.
    static glm::vec4 Slerp(glm::vec4 a, glm::vec4 b, float t);
};

}  // namespace wl
