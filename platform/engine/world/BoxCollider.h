#pragma once
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/world/Collider.h"

namespace wl {

// A box in its object's space: centre and edge lengths (negative lengths count as positive).
// It takes the whole transform, so under a turned parent scaled unevenly it is sheared just as
// the object's mesh is drawn.
class BoxCollider : public Collider {
    WL_COMPONENT(BoxCollider, Collider)
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    static void Register(class Registry& r);

protected:
    bool CastLocal(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                   ShapeHit& hit) const override;
    bool LocalBounds(glm::vec3& min, glm::vec3& max) const override;
};

}  // namespace wl
