#pragma once
#include <memory>

#include "platform/engine/world/Collider.h"

namespace wl {

class Mesh;
class MeshBvh;

// The triangles of a mesh in its object's space, hit from either side (a child's tap counts
// on whichever face it lands; a ray from inside a closed mesh hits its inner face). With no
// mesh set it takes its object's MeshFilter's mesh. The tree for the rays is built once per
// mesh revision: after changing the mesh, call its MarkChanged. A skinned mesh is hit in its
// rest pose.
class MeshCollider : public Collider {
    WL_COMPONENT(MeshCollider, Collider)
public:
    const std::shared_ptr<const Mesh>& sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<const Mesh> mesh) { sharedMesh_ = std::move(mesh); }
    // The mesh rays meet: the one set, else the MeshFilter's; null when there is neither.
    std::shared_ptr<const Mesh> mesh() const;

    // Builds the tree ahead of the first ray.
    void Start() override;

    static void Register(class Registry& r);

protected:
    bool CastLocal(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                   ShapeHit& hit) const override;
    bool LocalBounds(glm::vec3& min, glm::vec3& max) const override;

private:
    // The tree of the current mesh and revision; null without a mesh.
    const MeshBvh* tree() const;
    std::shared_ptr<const Mesh> sharedMesh_;
    mutable std::shared_ptr<const MeshBvh> tree_;
};

}  // namespace wl
