#pragma once
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"
#include "platform/engine/world/Bounds.h"
#include "platform/engine/world/Ray.h"
#include "platform/engine/world/RaycastHit.h"

namespace wl {

// Base of the shapes that rays hit. A collider takes its object's whole world transform
// (position, rotation, scale, parents) and counts only while it is enabled and its object is
// active in the hierarchy. Rays that start inside a box or a sphere do not hit it.
class Collider : public Component {
    WL_COMPONENT(Collider, Component)
public:
    // Only its shapes are made.
    ~Collider() override = 0;

    // The place where the ray first meets this collider, no farther than maxDistance; false
    // when it misses, when it starts inside a box or sphere, for a ray without a direction or
    // with a coordinate that is not a number, and while the collider does not count.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance);
    // World-space bounds; none for a collider without a shape (a mesh collider without
    // triangles, an object scaled to nothing).
    std::optional<Bounds> bounds() const;

    static void Register(class Registry& r);

protected:
    struct ShapeHit {
        float distance = 0;
        glm::vec3 normal{0};  // any length, either side
        int triangle = -1;
    };
    // The object's local-to-world matrix; none when it flattens space or is not finite.
    std::optional<glm::mat4> worldMatrix() const;
    // The test in world space with a unit direction. By default the ray moves into the
    // object's space, where CastLocal runs: its direction is no longer of unit length, so
    // distances along it stay world distances, and normals come back through the
    // inverse transpose.
    virtual bool CastWorld(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                           ShapeHit& hit) const;
    virtual bool CastLocal(glm::vec3 /*origin*/, glm::vec3 /*direction*/, float /*maxDistance*/,
                           ShapeHit& /*hit*/) const {
        return false;
    }
    // World bounds; by default the object's transform of LocalBounds.
    virtual std::optional<Bounds> WorldBounds() const;
    virtual bool LocalBounds(glm::vec3& /*min*/, glm::vec3& /*max*/) const { return false; }
};

}  // namespace wl
