#pragma once
#include <limits>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/world/Ray.h"
#include "platform/engine/world/RaycastHit.h"

namespace wl {

class Scene;

// Ray casts against the colliders of the current engine's scene (a story model instantiated
// into it included). Every collider that counts is tested (a story has tens), each first
// against its own bounding shape.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit no farther than maxDistance; false when nothing is hit, and for a ray
    // without a direction or with a coordinate that is not a number. On a tie the collider
    // found first in hierarchy order wins.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
    // The same over one scene's objects.
    static bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit,
                        float maxDistance = kInfinity);
    // Through a screen point (pixels, origin bottom-left) from the main camera; false without
    // one.
    static bool RaycastScreenPoint(Vector2 screenPoint, RaycastHit& hit,
                                   float maxDistance = kInfinity);
};

}  // namespace wl
