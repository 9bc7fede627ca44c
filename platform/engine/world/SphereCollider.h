#pragma once
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/world/Collider.h"

namespace wl {

// A ball around a point of its object's space. It stays round under any scale: its radius
// grows with the object's largest axis scale, as game engines do it, so a squashed object
// keeps a ball that covers it.
class SphereCollider : public Collider {
    WL_COMPONENT(SphereCollider, Collider)
public:
    Vector3 center;
    float radius = 0.5f;

    // World centre and radius; false when the object is scaled to nothing.
    bool WorldSphere(glm::vec3& centre, float& worldRadius) const;

    static void Register(class Registry& r);

protected:
    bool CastWorld(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                   ShapeHit& hit) const override;
    std::optional<Bounds> WorldBounds() const override;
};

}  // namespace wl
