#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/services/ar/ArPose.h"

namespace wl {

enum class MakerTrackingState { Tracking, Paused, Stopped };

// What the maker's engine knows of one plane. The engine updates it in place once a frame; the
// app reads it through MakerPlane handles. The plane's own space has its centre at the origin
// and its normal along +y.
struct MakerPlaneState {
    uint64_t id = 0;
    ArPose centerPose;
    float extentX = 0;  // metres along local x
    float extentZ = 0;  // metres along local z
    std::vector<Vector2> polygon;  // convex outline, local (x, z), in order
    MakerTrackingState tracking = MakerTrackingState::Tracking;
    uint64_t revision = 1;  // moves whenever anything above changes
    std::string name;       // a simulated plane's name; devices give none
};

}  // namespace wl
