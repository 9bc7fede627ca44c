#pragma once
#include "platform/services/ar/ArPose.h"
#include "platform/services/ar/MakerPlane.h"

namespace wl {

// One hit of the maker engine's hit test: where the ray met a trackable, how far from the
// camera, and what it is (a plane, then `plane` is set, or a feature point).
struct MakerHitResult {
    enum class Trackable { Plane, Point };
    ArPose hitPose;
    float distance = 0;
    Trackable trackable = Trackable::Plane;
    MakerPlane plane;
};

}  // namespace wl
