#pragma once
#include <optional>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/world/Ray.h"

namespace wl {

// The simulated device's camera: a pose and a vertical field of view, with the same screen
// geometry as the engine's Camera on a screen of the given size (pixels, origin bottom-left),
// so that what the AR back ends hit is what a scene camera at this pose shows there.
struct SimulatedCamera {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;

    // From the camera through the screen point.
    Ray ScreenRay(Vector2 screenPoint, int width, int height) const;
    // Where a world point is seen; nothing for a point that is not in front of the camera.
    std::optional<Vector2> ScreenPoint(Vector3 world, int width, int height) const;
};

}  // namespace wl
