/*
 * Checks one plane each frame and redraws it only when its revision has moved, carrying the
 * outline from world space into this object's space on the way.
 */
#include "platform/services/ar/MakerPlaneVisualizer.h"

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/services/ar/PlaneVisual.h"

namespace wl {

void MakerPlaneVisualizer::Initialize(const MakerPlane& plane) {
    plane_ = plane;
    // Plane revisions start at 1, so 0 makes Refresh draw the new plane even if its revision
    // equals the old one's.
    shown_ = 0;
    Refresh();
}

void MakerPlaneVisualizer::Update() { Refresh(); }

void MakerPlaneVisualizer::Refresh() {
    if (!plane_.valid() || plane_.revision() == shown_) return;
    // Noted before the tracking check, so a lost plane is cleared once and not on every frame.
    shown_ = plane_.revision();
    auto* visual = GetComponent<PlaneVisual>();
    if (!visual) visual = gameObject()->AddComponent<PlaneVisual>();
    if (plane_.TrackingState() != MakerTrackingState::Tracking) {
        visual->Clear();
        return;
    }
    // The plane is in world space; the visual draws in this object's.
    const Transform* t = transform();
    std::vector<Vector3> points;
    for (Vector3 p : plane_.WorldPolygon()) points.push_back(t->InverseTransformPoint(p));
    const ArPose pose = plane_.CenterPose();
    visual->Show(points,
                 t->InverseTransformDirection(Transform::Rotate(pose.rotation, {0, 1, 0})));
}

void MakerPlaneVisualizer::Register(Registry& r) { r.Class<MakerPlaneVisualizer>(); }

}  // namespace wl
