#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/ar/MakerPlaneState.h"

namespace wl {

// A plane of the maker's engine: a handle that follows the engine's plane as it grows, and
// reads as stopped once the engine no longer tracks it. An empty handle reads as a stopped
// plane of size 0.
class MakerPlane {
public:
    MakerPlane() = default;
    explicit MakerPlane(std::shared_ptr<const MakerPlaneState> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    uint64_t id() const { return state_ ? state_->id : 0; }
    float ExtentX() const { return state_ ? state_->extentX : 0; }
    float ExtentZ() const { return state_ ? state_->extentZ : 0; }
    ArPose CenterPose() const { return state_ ? state_->centerPose : ArPose{}; }
    // The outline in the plane's own x-z plane, and the same points in world space.
    const std::vector<Vector2>& Polygon() const;
    std::vector<Vector3> WorldPolygon() const;
    MakerTrackingState TrackingState() const {
        return state_ ? state_->tracking : MakerTrackingState::Stopped;
    }
    uint64_t revision() const { return state_ ? state_->revision : 0; }

    bool operator==(const MakerPlane& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<const MakerPlaneState> state_;
};

}  // namespace wl
