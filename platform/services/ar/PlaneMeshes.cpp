/*
 * Turns a convex outline into two triangle meshes: a fan for the area and a mitred band for the
 * edge. Both builders empty the target first and mark it changed last, so an outline with too few
 * points replaces the previous mesh with an empty one.
 */
#include "platform/services/ar/PlaneMeshes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/world/Mesh.h"

namespace wl {

namespace {

constexpr float kLift = 0.001f;

void ClearMesh(Mesh& m) {
    m.positions.clear();
    m.normals.clear();
    m.uvs.clear();
    m.indices.clear();
}

// The mean of the corners, which for a convex outline lies inside it; the fan and the inward test
// rely on that. The outline must not be empty, as its size is the divisor.
glm::vec3 OutlineCentroid(const std::vector<Vector3>& outline) {
    glm::vec3 c(0);
    for (Vector3 p : outline) c += GlmMath::ToGlm(p);
    return c / static_cast<float>(outline.size());
}

// The unit normal of edge a-b inside the plane, turned towards the centroid.
glm::vec3 InwardNormal(glm::vec3 a, glm::vec3 b, glm::vec3 up, glm::vec3 centroid) {
    glm::vec3 n = glm::cross(up, b - a);
    const float len = glm::length(n);
    // Coincident points give a zero normal instead of a division by zero; the corner then takes
    // its direction from its other edge.
    if (len < 1e-9f) return glm::vec3(0);
    n /= len;
    // The flip makes the result the same for clockwise and anticlockwise outlines.
    return glm::dot(n, centroid - (a + b) * 0.5f) < 0 ? -n : n;
}

}  // namespace

void PlaneMeshes::Fill(const std::vector<Vector3>& outline, Vector3 up, Mesh& out) {
    ClearMesh(out);
    if (outline.size() >= 3) {
        const glm::vec3 n = glm::normalize(GlmMath::ToGlm(up));
        out.positions.push_back(OutlineCentroid(outline));
        for (Vector3 p : outline) out.positions.push_back(GlmMath::ToGlm(p));
        out.normals.assign(out.positions.size(), n);
        const auto count = static_cast<uint32_t>(outline.size());
        // Vertex 0 is the centroid and corner i is vertex 1 + i. With four corners the last
        // triangle is 0, 4, 1, which closes the fan.
        for (uint32_t i = 0; i < count; ++i)
            out.indices.insert(out.indices.end(), {0, 1 + i, 1 + (i + 1) % count});
    }
    out.MarkChanged();
}

void PlaneMeshes::Outline(const std::vector<Vector3>& outline, Vector3 up, float width,
                          Mesh& out) {
    ClearMesh(out);
    if (outline.size() >= 3 && width > 0) {
        const glm::vec3 n = glm::normalize(GlmMath::ToGlm(up));
        const glm::vec3 centroid = OutlineCentroid(outline);
        const size_t count = outline.size();
        for (size_t i = 0; i < count; ++i) {
            const glm::vec3 prev = GlmMath::ToGlm(outline[(i + count - 1) % count]);
            const glm::vec3 here = GlmMath::ToGlm(outline[i]);
            const glm::vec3 next = GlmMath::ToGlm(outline[(i + 1) % count]);
            const glm::vec3 n1 = InwardNormal(prev, here, n, centroid);
            const glm::vec3 n2 = InwardNormal(here, next, n, centroid);
            // The miter halves the corner. At a right angle its dot with n1 is about 0.707, so a
            // width of 0.012 becomes a depth of about 0.017; the floor of 0.25 limits the depth to
            // four widths.
            glm::vec3 miter = n1 + n2;
            const float ml = glm::length(miter);
            miter = ml > 1e-9f ? miter / ml : glm::vec3(0);
            // Both edges move in by `width`; a sharp corner's point goes further, but never
            // past most of the way to the centroid.
            float depth = width / std::max(glm::dot(miter, n1), 0.25f);
            depth = std::min(depth, 0.9f * glm::length(centroid - here));
            out.positions.push_back(here + n * kLift);
            out.positions.push_back(here + miter * depth + n * kLift);
        }
        out.normals.assign(out.positions.size(), n);
        const auto c = static_cast<uint32_t>(count);
        for (uint32_t i = 0; i < c; ++i) {
            // Vertices lie in outer, inner pairs. With four corners, i = 3 joins the pair 6, 7
            // back to 0, 1.
            const uint32_t o0 = 2 * i, i0 = o0 + 1, o1 = 2 * ((i + 1) % c), i1 = o1 + 1;
            out.indices.insert(out.indices.end(), {o0, o1, i1, o0, i1, i0});
        }
    }
    out.MarkChanged();
}

}  // namespace wl
