#include "platform/engine/world/BoxCollider.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Registry.h"

namespace wl {

bool BoxCollider::LocalBounds(glm::vec3& min, glm::vec3& max) const {
    const glm::vec3 c = GlmMath::ToGlm(center);
    const glm::vec3 half = glm::abs(GlmMath::ToGlm(size)) * 0.5f;
    min = c - half;
    max = c + half;
    return true;
}

bool BoxCollider::CastLocal(glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) const {
    glm::vec3 lo, hi;
    LocalBounds(lo, hi);
    // Slabs: the ray is inside the box between the last entry and the first exit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            axis = i;
        }
        if (t2 < exit) exit = t2;
    }
    // An entry behind the origin means the ray starts inside (or the box is behind it).
    if (axis < 0 || !(enter <= exit) || enter < 0 || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = glm::vec3(0);
    hit.normal[axis] = d[axis] > 0 ? -1.f : 1.f;
    return true;
}

void BoxCollider::Register(Registry& r) {
    r.Class<BoxCollider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace wl
