#pragma once
#include <cstdint>

#include "platform/services/ar/ArPose.h"
#include "platform/services/ar/ArTrackableId.h"

namespace wl {

// What a ray cast may hit, as flags: a plane inside its outline, inside its bounding rectangle,
// anywhere on its infinite extension, or a plane the layer only estimates (one the plane
// manager never reports).
enum class ArTrackableType : uint32_t {
    None = 0,
    PlaneWithinPolygon = 1,
    PlaneWithinBounds = 2,
    PlaneWithinInfinity = 4,
    PlaneEstimated = 8,
    Planes = 15,
};

constexpr ArTrackableType operator|(ArTrackableType a, ArTrackableType b) {
    return static_cast<ArTrackableType>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool Any(ArTrackableType set, ArTrackableType flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

// One hit of a screen ray cast: where the ray meets the trackable, how far from the camera,
// which trackable and which of the asked kinds it matched (the most precise one).
struct ArRaycastHit {
    ArPose pose;
    float distance = 0;
    ArTrackableId trackableId;
    ArTrackableType hitType = ArTrackableType::None;
};

}  // namespace wl
