#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cmath>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// Between the engine's plain vectors (fields, scene files) and glm's, which the matrix math
// runs on. glm's quaternion constructor takes w first.
class GlmMath {
public:
    static glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
    static Vector3 FromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }
    static glm::quat ToGlm(Quaternion q) { return glm::quat(q.w, q.x, q.y, q.z); }
    static Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
    static bool IsFinite(const glm::vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
};

}  // namespace wl
