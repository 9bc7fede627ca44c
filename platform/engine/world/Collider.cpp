/*
 * Tests a world-space ray against one shape and works out the shape's world bounds. Raycast
 * screens and normalises the ray, passes it to the virtual CastWorld, then checks and tidies
 * whatever comes back. The default CastWorld and WorldBounds both start from worldMatrix, so an
 * object whose transform has no usable inverse gives neither hits nor bounds.
 */
#include "platform/engine/world/Collider.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"

namespace wl {

Collider::~Collider() = default;

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    // Written as a negated comparison so that a NaN maxDistance is refused too; infinity passes.
    if (!isActiveAndEnabled() || !(maxDistance >= 0)) return false;
    const glm::vec3 origin = GlmMath::ToGlm(ray.origin);
    glm::vec3 direction = GlmMath::ToGlm(ray.direction);
    const float length = glm::length(direction);
    if (!GlmMath::IsFinite(origin) || !std::isfinite(length) || length <= 0) return false;
    direction /= length;
    ShapeHit shape;
    if (!CastWorld(origin, direction, maxDistance, shape)) return false;
    // Checked again here because a CastWorld override may ignore maxDistance; a NaN distance also
    // fails.
    if (!(shape.distance >= 0 && shape.distance <= maxDistance)) return false;
    glm::vec3 n = shape.normal;
    const float nLength = glm::length(n);
    // A normal without a usable length falls back to facing straight back along the ray. The flip
    // below makes it oppose the ray whichever side the shape reported.
    n = nLength > 0 && std::isfinite(nLength) ? n / nLength : -direction;
    if (glm::dot(n, direction) > 0) n = -n;
    hit.collider = this;
    hit.distance = shape.distance;
    hit.point = GlmMath::FromGlm(origin + direction * shape.distance);
    hit.normal = GlmMath::FromGlm(n);
    hit.triangleIndex = shape.triangle;
    return true;
}

std::optional<Bounds> Collider::bounds() const { return WorldBounds(); }

std::optional<glm::mat4> Collider::worldMatrix() const {
    const Transform* t = transform();
    if (!t) return std::nullopt;
    glm::mat4 m = t->localToWorldMatrix();
    const float det = glm::determinant(glm::mat3(m));
    if (!std::isfinite(det) || std::fabs(det) < 1e-30f || !GlmMath::IsFinite(glm::vec3(m[3])))
        return std::nullopt;
    return m;
}

bool Collider::CastWorld(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                         ShapeHit& hit) const {
    const auto m = worldMatrix();
    if (!m) return false;
    const glm::mat4 toLocal = glm::inverse(*m);
    const glm::vec3 o(toLocal * glm::vec4(origin, 1));
    // Not normalised again: at scale 2 a unit direction becomes 0.5 long, so a local gap of 3 is
    // met at 3 / 0.5 = 6, the world distance.
    const glm::vec3 d = glm::mat3(toLocal) * direction;
    if (!CastLocal(o, d, maxDistance, hit)) return false;
    hit.normal = glm::transpose(glm::mat3(toLocal)) * hit.normal;
    return true;
}

std::optional<Bounds> Collider::WorldBounds() const {
    glm::vec3 lo, hi;
    const auto m = worldMatrix();
    if (!m || !LocalBounds(lo, hi)) return std::nullopt;
    return Bounds::Transformed(*m, lo, hi);
}

void Collider::Register(Registry& r) { r.Class<Collider>(); }

}  // namespace wl
