/*
 * Answers ray and bounds queries on a mesh's triangles by handing them, in the object's own space,
 * to a MeshBvh. Both queries go through tree(), which picks the mesh and replaces the cached tree
 * once it no longer matches.
 */
#include "platform/engine/world/MeshCollider.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/MeshBvh.h"
#include "platform/engine/world/MeshFilter.h"

namespace wl {

std::shared_ptr<const Mesh> MeshCollider::mesh() const {
    if (sharedMesh_) return sharedMesh_;
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh : nullptr;
}

const MeshBvh* MeshCollider::tree() const {
    const auto m = mesh();
    if (!m) return nullptr;
    if (!tree_ || !tree_->Matches(*m)) tree_ = MeshBvh::Of(*m);
    // The raw pointer is kept alive by tree_, so use it before the next tree() call, which may
    // replace the tree.
    return tree_.get();
}

void MeshCollider::Start() { tree(); }

bool MeshCollider::CastLocal(glm::vec3 o, glm::vec3 d, float maxDistance, ShapeHit& hit) const {
    const MeshBvh* t = tree();
    MeshBvh::Hit h;
    if (!t || !t->Raycast(o, d, maxDistance, h)) return false;
    hit.distance = h.distance;
    hit.normal = h.normal;
    hit.triangle = static_cast<int>(h.triangle);
    return true;
}

bool MeshCollider::LocalBounds(glm::vec3& min, glm::vec3& max) const {
    const MeshBvh* t = tree();
    return t && t->Bounds(min, max);
}

void MeshCollider::Register(Registry& r) {
    r.Class<MeshCollider>().Field("sharedMesh", &MeshCollider::sharedMesh_);
}

}  // namespace wl
