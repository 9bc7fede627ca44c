#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/world/Material.h"
#include "platform/engine/world/Mesh.h"

namespace wl {

// A glTF model as the loader made it (GltfLoader), in the engine's frame and never changed
// after: meshes, materials with their pictures still encoded, the node tree, skins and
// animation clips. Meshes and materials are shared by every object tree made from it (copy a
// mesh before changing it; a renderer's material() is its own copy already).
class GltfModel {
public:
    struct Primitive {
        std::shared_ptr<Mesh> mesh;  // positions, normals, uvs, triangles, skin attributes
        int material = -1;           // into materials; -1 draws with defaultMaterial
    };
    // One glTF mesh: its primitives, each a Mesh of its own (one material each).
    struct MeshEntry {
        std::string name;
        std::vector<Primitive> primitives;
    };
    struct Node {
        std::string name;  // unique among its siblings, no '/'
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        int mesh = -1, skin = -1, parent = -1;
        std::vector<int> children;
        // Objects made under this one for primitives after the first (a renderer draws one).
        std::vector<std::string> primitiveObjects;
        bool instantiated = false;  // below one of the roots
    };
    struct Skin {
        std::vector<int> joints;                     // nodes, at most the renderer's bones
        std::vector<glm::mat4> inverseBindMatrices;  // one per joint
        int skeleton = -1;                           // the rig's top node
    };

    std::string name;
    std::vector<MeshEntry> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> defaultMaterial;
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> images;  // PNG or JPEG bytes
    std::vector<Node> nodes;
    std::vector<int> roots;  // the scene that Instantiate builds
    std::vector<Skin> skins;
    // Curves bound by PathOf: animate an object tree made by Instantiate from its root.
    std::vector<std::shared_ptr<const AnimationClip>> animations;

    // The first mesh or clip of that name; null when there is none.
    const MeshEntry* FindMesh(std::string_view meshName) const;
    // Every triangle of a mesh as one Mesh (what a MeshCollider takes): its only primitive
    // itself, or the positions and triangles of all its primitives together; null when there
    // is no mesh of that name.
    std::shared_ptr<const Mesh> TrianglesOf(std::string_view meshName) const;
    std::shared_ptr<const AnimationClip> FindAnimation(std::string_view clipName) const;
    // Where a node's object is below the root Instantiate makes: "Armature/Hips" (empty for a
    // node Instantiate does not make).
    std::string PathOf(int node) const;

    // A new object tree not yet in any scene: a root named after the model holding the
    // scene's nodes (names, local position, rotation and scale), a MeshFilter and MeshRenderer
    // on each mesh node, or a SkinnedMeshRenderer with its bones where the node has a skin.
    std::unique_ptr<GameObject> Instantiate() const;
};

}  // namespace wl
