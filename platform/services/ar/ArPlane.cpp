/*
 * Keeps the layer's latest report of a plane and passes it on: the pose to the transform, the
 * outline to a PlaneVisual if the object has one.
 */
#include "platform/services/ar/ArPlane.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/services/ar/PlaneVisual.h"

namespace wl {

Vector3 ArPlane::normal() const { return Transform::Rotate(data_.pose.rotation, {0, 1, 0}); }

void ArPlane::Apply(const ArPlaneData& data) {
    data_ = data;
    Transform* t = transform();
    if (!t) return;
    t->set_position(data.pose.position);
    t->set_rotation(data.pose.rotation);
    if (auto* visual = GetComponent<PlaneVisual>()) {
        std::vector<Vector3> points;
        points.reserve(data.boundary.size());
        // The outline's y is local z: (0.5, 2) becomes (0.5, 0, 2).
        for (Vector2 p : data.boundary) points.push_back({p.x, 0, p.y});
        visual->Show(points);
    }
}

void ArPlane::Register(Registry& r) { r.Class<ArPlane>(); }

}  // namespace wl
