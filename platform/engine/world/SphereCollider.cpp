/*
 * Tests rays against a ball directly in world space. WorldSphere derives the centre and radius
 * from the object's matrix; the ray test and the bounds both start from it and give nothing when
 * it fails.
 */
#include "platform/engine/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Registry.h"

namespace wl {

bool SphereCollider::WorldSphere(glm::vec3& centre, float& worldRadius) const {
    const auto m = worldMatrix();
    if (!m) return false;
    centre = glm::vec3(*m * glm::vec4(GlmMath::ToGlm(center), 1));
    // The columns' lengths are the axis scales: radius 0.5 under scales 1, 3 and 2 becomes 1.5.
    const float scale = std::max({glm::length(glm::vec3((*m)[0])), glm::length(glm::vec3((*m)[1])),
                                  glm::length(glm::vec3((*m)[2]))});
    worldRadius = std::fabs(radius) * scale;
    return std::isfinite(worldRadius);
}

bool SphereCollider::CastWorld(glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) const {
    glm::vec3 c;
    float r;
    if (!WorldSphere(c, r)) return false;
    // |o + t d − c|² = r² with |d| = 1: t² + 2 b t + k = 0.
    const glm::vec3 oc = o - c;
    const float b = glm::dot(oc, d);
    const float k = glm::dot(oc, oc) - r * r;
    if (k < 0) return false;  // starts inside
    const float disc = b * b - k;
    if (disc < 0) return false;
    // The smaller root is the near side: from 5 in front of a ball of radius 1, b = -5, k = 24,
    // disc = 1 and t = 4. A ball behind the origin gives a negative t.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    hit.distance = t;
    // Points from the centre to the hit, so its length is the radius, not 1.
    hit.normal = oc + d * t;
    return true;
}

std::optional<Bounds> SphereCollider::WorldBounds() const {
    glm::vec3 c;
    float r;
    if (!WorldSphere(c, r)) return std::nullopt;
    return Bounds{GlmMath::FromGlm(c - glm::vec3(r)), GlmMath::FromGlm(c + glm::vec3(r))};
}

void SphereCollider::Register(Registry& r) {
    r.Class<SphereCollider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

}  // namespace wl
