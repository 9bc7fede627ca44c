#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/services/ar/ArPose.h"
#include "platform/services/ar/ArTrackableId.h"

namespace wl {

enum class ArPlaneAlignment { None, HorizontalUp, HorizontalDown, Vertical };

// A detected plane as the AR layer reports it. The plane's own space has its centre at the
// origin and its normal along +y; size and boundary are in that space's x-z plane, metres.
struct ArPlaneData {
    ArTrackableId id;
    ArPose pose;                  // the centre, world space
    Vector2 size;                 // extent along local x (size.x) and local z (size.y)
    std::vector<Vector2> boundary;  // convex outline, local (x, z), in order
    ArPlaneAlignment alignment = ArPlaneAlignment::HorizontalUp;
    // A name for people (a simulated plane's); devices give none.
    std::string name;
};

}  // namespace wl
