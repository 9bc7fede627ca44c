#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/MeshRenderer.h"

namespace wl {

// Draws a skinned mesh (its own, not a MeshFilter's) bent by bones: each vertex follows up to
// four bones by its weights. bindposes[i] maps the mesh's space to bones[i]'s space as the
// mesh was bound (glTF's inverse bind matrices). The object's own transform places nothing:
// only the bones move the mesh (as glTF has it). Material, own copy and shared use are the
// MeshRenderer's.
class SkinnedMeshRenderer : public MeshRenderer {
    WL_COMPONENT(SkinnedMeshRenderer, MeshRenderer)
public:
    // Bones one renderer may have: what the GPU skinning shader holds (a model with more is
    // refused at load).
    static constexpr int kMaxBones = 64;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Handle<Transform>> bones;
    std::vector<glm::mat4> bindposes;  // one per bone
    // The top of the skeleton (glTF's skin skeleton): what scripts move the whole rig by.
    Handle<Transform> rootBone;

    // One matrix per bone from the mesh as bound to this object's space now:
    // worldToLocal(this) × bone's localToWorld × bindpose. A bone that is gone leaves its
    // vertices as bound. False (and out empty) when the mesh cannot be drawn skinned: no skin
    // data, more than kMaxBones bones, or bones and bindposes of different counts.
    bool JointMatrices(std::vector<glm::mat4>& out) const;

    // Where a skinned mesh can reach, in this object's space: the mesh's bounds moved by every
    // joint matrix (weights sum to 1, so each vertex lies between its joints' images).
    static void Bounds(const Mesh& mesh, const std::vector<glm::mat4>& joints, glm::vec3& lo,
                       glm::vec3& hi);

    static void Register(class Registry& r);
};

}  // namespace wl
