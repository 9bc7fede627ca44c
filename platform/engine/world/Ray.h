#pragma once
#include "platform/engine/core/MathTypes.h"

namespace wl {

// A half-line in world space; direction has unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace wl
