#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/core/MathTypes.h"

namespace wl {

// An axis-aligned box between two corners.
struct Bounds {
    Vector3 min, max;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }

    // The bounds of a local box after a transform (its eight corners enclosed).
    static Bounds Transformed(const glm::mat4& m, glm::vec3 localMin, glm::vec3 localMax) {
        glm::vec3 lo(m[3]), hi(m[3]);
        // Each output axis gathers the smaller and larger product of every matrix column.
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 3; ++row) {
                const float a = m[col][row] * localMin[col], b = m[col][row] * localMax[col];
                lo[row] += a < b ? a : b;
                hi[row] += a < b ? b : a;
            }
        return {{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}};
    }
};

}  // namespace wl
