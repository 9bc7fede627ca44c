#pragma once
#include "platform/engine/core/MathTypes.h"

namespace wl {

// Where something is in the AR world: a position and a rotation, world space.
struct ArPose {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace wl
