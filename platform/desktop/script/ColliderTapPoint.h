#pragma once
#include <string>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Result.h"

namespace wl {

class Collider;
class Scene;

// Where a scripted tap lands to touch a named collider: a screen point (pixels, origin
// bottom-left) through which the main camera's first hit is that collider. The centre of the
// collider's world bounds when that works; otherwise, for a collider partly hidden or a shape
// hollow at its centre, the point nearest it on a grid over the collider's picture.
class ColliderTapPoint {
public:
    // The first collider that counts on an object named `name` (or at the path "A/B"),
    // depth first; null when there is none.
    static Collider* FindCollider(const Scene& scene, const std::string& name);
    // Fails naming the reason: no such collider, no main camera, behind the camera or off
    // the screen, hidden behind another collider.
    static Result<Vector2> Find(const Scene& scene, const std::string& name);

    static constexpr int kGrid = 9;  // samples a side
};

}  // namespace wl
