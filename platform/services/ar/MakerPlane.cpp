/*
 * Reads a plane's outline through the shared state, flat or carried into world space by the centre
 * pose; an empty handle gives an empty list.
 */
#include "platform/services/ar/MakerPlane.h"

#include "platform/engine/core/Transform.h"

namespace wl {

const std::vector<Vector2>& MakerPlane::Polygon() const {
    // Static, so the reference returned for an empty handle stays valid.
    static const std::vector<Vector2> kNone;
    return state_ ? state_->polygon : kNone;
}

std::vector<Vector3> MakerPlane::WorldPolygon() const {
    std::vector<Vector3> out;
    if (!state_) return out;
    const ArPose& pose = state_->centerPose;
    out.reserve(state_->polygon.size());
    for (Vector2 p : state_->polygon)
        out.push_back(pose.position + Transform::Rotate(pose.rotation, {p.x, 0, p.y}));
    return out;
}

}  // namespace wl
