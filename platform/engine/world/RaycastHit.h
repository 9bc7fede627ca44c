#pragma once
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Collider;
class GameObject;
class Transform;

// Where a ray met a collider. The normal is the surface's, on the side the ray came from.
struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    // The mesh triangle hit (its first index's place / 3); −1 for boxes and spheres.
    int triangleIndex = -1;

    // The collider's object and transform; null when nothing was hit or it is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace wl
