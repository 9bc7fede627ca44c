/*
 * Converts between screen pixels and world space with one pinhole projection used in both
 * directions, so a point along ScreenRay's ray projects back to the pixel it came from.
 */
#include "platform/desktop/ar/SimulatedCamera.h"

#include <cmath>

#include "platform/engine/core/Transform.h"

namespace wl {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.f;
}

Ray SimulatedCamera::ScreenRay(Vector2 p, int width, int height) const {
    const float w = static_cast<float>(width > 0 ? width : 1);
    const float h = static_cast<float>(height > 0 ? height : 1);
    const float tanHalf = std::tan(fieldOfView * kDegrees / 2);
    // The field of view is vertical, so x is stretched by the aspect ratio. At 60 degrees on 200 x
    // 100, pixel (200, 50) gives x = 1 * 0.577 * 2 = 1.155 and y = 0.
    const Vector3 local{(p.x / w * 2 - 1) * tanHalf * (w / h), (p.y / h * 2 - 1) * tanHalf, 1};
    Vector3 d = Transform::Rotate(rotation, local);
    const float len = d.Magnitude();
    return {position, d * (1.f / len)};
}

std::optional<Vector2> SimulatedCamera::ScreenPoint(Vector3 world, int width, int height) const {
    const Vector3 local = Transform::Rotate(Transform::Inverse(rotation), world - position);
    // Rejects points beside or behind the camera and keeps the divisions by z finite.
    if (local.z <= 1e-6f) return std::nullopt;
    const float w = static_cast<float>(width > 0 ? width : 1);
    const float h = static_cast<float>(height > 0 ? height : 1);
    const float tanHalf = std::tan(fieldOfView * kDegrees / 2);
    const float nx = local.x / local.z / (tanHalf * (w / h));
    const float ny = local.y / local.z / tanHalf;
    return Vector2{(nx + 1) / 2 * w, (ny + 1) / 2 * h};
}

}  // namespace wl
