/*
 * Computes the matrices that bend a skinned mesh by its bones, and a box that holds the bent
 * result. What JointMatrices fills in has the form Bounds takes as joints.
 */
#include "platform/engine/world/SkinnedMeshRenderer.h"

#include <glm/common.hpp>
#include <limits>

#include "platform/engine/core/Registry.h"

namespace wl {

bool SkinnedMeshRenderer::JointMatrices(std::vector<glm::mat4>& out) const {
    out.clear();
    if (!sharedMesh || !sharedMesh->skinned() || bones.empty() ||
        bones.size() > static_cast<size_t>(kMaxBones) || bones.size() != bindposes.size())
        return false;
    // Going back through this object's inverse cancels the model matrix applied at drawing, so
    // only the bones place the mesh.
    const glm::mat4 toLocal = transform()->worldToLocalMatrix();
    out.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const Transform* bone = bones[i].Get();
        // A missing bone still pushes a matrix, which keeps out[i] paired with bones[i].
        out.push_back(bone ? toLocal * bone->localToWorldMatrix() * bindposes[i] : glm::mat4(1));
    }
    return true;
}

void SkinnedMeshRenderer::Bounds(const Mesh& mesh, const std::vector<glm::mat4>& joints,
                                 glm::vec3& lo, glm::vec3& hi) {
    const glm::vec3 a = mesh.boundsMin(), b = mesh.boundsMax();
    // Starts inside out, so the first corner sets both ends.
    lo = glm::vec3(std::numeric_limits<float>::max());
    hi = -lo;
    for (const glm::mat4& j : joints)
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i choose x, y and z: i = 5 gives (b.x, a.y, b.z).
            const glm::vec3 corner((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
            const glm::vec3 p = glm::vec3(j * glm::vec4(corner, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    if (joints.empty()) lo = a, hi = b;
}

void SkinnedMeshRenderer::Register(Registry& r) {
    r.Class<SkinnedMeshRenderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("bindposes", &SkinnedMeshRenderer::bindposes)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

}  // namespace wl
