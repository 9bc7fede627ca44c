/*
 * Answers lookups on a loaded model and builds object trees from it. Instantiate works in two
 * passes: the first makes an object for each node below the roots and hangs renderers on it, the
 * second connects skinned renderers to the transforms of their joints. The methods index nodes,
 * meshes and materials by the numbers stored in the model, so those must already be in range.
 */
#include "platform/engine/model/GltfModel.h"

#include <algorithm>

#include "platform/engine/core/Transform.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"

namespace wl {

// The pointer leads into `meshes`, so it is good as long as the model lives and that list stays
// unchanged.
const GltfModel::MeshEntry* GltfModel::FindMesh(std::string_view meshName) const {
    for (const MeshEntry& m : meshes)
        if (m.name == meshName) return &m;
    return nullptr;
}

std::shared_ptr<const Mesh> GltfModel::TrianglesOf(std::string_view meshName) const {
    const MeshEntry* entry = FindMesh(meshName);
    if (!entry || entry->primitives.empty()) return nullptr;
    // The model's own mesh is shared here, not copied; the joined mesh below is built anew on each
    // call.
    if (entry->primitives.size() == 1) return entry->primitives[0].mesh;
    auto all = std::make_shared<Mesh>();
    all->name = entry->name;
    for (const Primitive& p : entry->primitives) {
        // Each primitive counts its vertices from 0, so its indices move up by what is already
        // there: after a first primitive of 24 vertices, index 5 of the second becomes 29.
        const auto base = static_cast<uint32_t>(all->positions.size());
        all->positions.insert(all->positions.end(), p.mesh->positions.begin(),
                              p.mesh->positions.end());
        for (uint32_t i : p.mesh->indices) all->indices.push_back(base + i);
    }
    return all;
}

std::shared_ptr<const AnimationClip> GltfModel::FindAnimation(std::string_view clipName) const {
    for (const auto& clip : animations)
        if (clip->name == clipName) return clip;
    return nullptr;
}

// Climbs the parent links and puts each name in front. The object named after the model is not
// part of the path, as paths start below it.
std::string GltfModel::PathOf(int node) const {
    if (node < 0 || static_cast<size_t>(node) >= nodes.size() ||
        !nodes[static_cast<size_t>(node)].instantiated)
        return "";
    std::string path = nodes[static_cast<size_t>(node)].name;
    for (int at = nodes[static_cast<size_t>(node)].parent; at >= 0;
         at = nodes[static_cast<size_t>(at)].parent)
        path = nodes[static_cast<size_t>(at)].name + "/" + path;
    return path;
}

std::unique_ptr<GameObject> GltfModel::Instantiate() const {
    auto root = std::make_unique<GameObject>(name);
    // Node number to object; null stays for nodes outside the scene.
    std::vector<GameObject*> made(nodes.size(), nullptr);
    struct Pending {
        int node;
        GameObject* parent;
    };
    std::vector<Pending> todo;
    // The stack hands out the last entry first, so roots, and children further down, are pushed
    // backwards to be made in their listed order. Using a stack instead of recursion keeps deep
    // trees off the call stack.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) todo.push_back({*it, root.get()});
    // Skinned renderers get their bones once every node has its object.
    std::vector<std::pair<SkinnedMeshRenderer*, int>> skinned;
    while (!todo.empty()) {
        const Pending p = todo.back();
        todo.pop_back();
        const Node& node = nodes[static_cast<size_t>(p.node)];
        // The parent owns the new object; `go` merely points to it, and the returned root keeps
        // the whole tree alive.
        GameObject* go = p.parent->AddChild(std::make_unique<GameObject>(node.name));
        made[static_cast<size_t>(p.node)] = go;
        Transform* t = go->transform();
        t->localPosition = node.position;
        t->localRotation = node.rotation;
        t->localScale = node.scale;
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it)
            todo.push_back({*it, go});
        if (node.mesh < 0) continue;
        const MeshEntry& mesh = meshes[static_cast<size_t>(node.mesh)];
        for (size_t k = 0; k < mesh.primitives.size(); ++k) {
            const Primitive& primitive = mesh.primitives[k];
            // The first primitive draws on the node's own object and each later one on an extra
            // child: primitive 2 takes primitiveObjects[1]. These children are added before the
            // node's child nodes, which are still waiting on the stack.
            GameObject* holder =
                k == 0 ? go
                       : go->AddChild(std::make_unique<GameObject>(node.primitiveObjects[k - 1]));
            auto material = primitive.material >= 0
                                ? materials[static_cast<size_t>(primitive.material)]
                                : defaultMaterial;
            // Both are needed: a primitive without joints and weights is drawn as a plain mesh
            // even on a node with a skin.
            if (node.skin >= 0 && primitive.mesh->skinned()) {
                auto* r = holder->AddComponent<SkinnedMeshRenderer>();
                r->sharedMesh = primitive.mesh;
                r->sharedMaterial = material;
                skinned.emplace_back(r, node.skin);
            } else {
                holder->AddComponent<MeshFilter>()->mesh = primitive.mesh;
                holder->AddComponent<MeshRenderer>()->sharedMaterial = material;
            }
        }
    }
    // A joint may come later in the walk than the mesh it moves, hence the separate pass. Bones
    // and bind poses keep the skin's joint order, so entry j of one belongs to entry j of the
    // other.
    for (auto& [renderer, index] : skinned) {
        const Skin& skin = skins[static_cast<size_t>(index)];
        for (int joint : skin.joints)
            renderer->bones.push_back(made[static_cast<size_t>(joint)]->transform());
        renderer->bindposes = skin.inverseBindMatrices;
        // The rig's top: the skeleton the file names, else the first joint no joint is above.
        int top = skin.skeleton;
        // Skipped when the file names a skeleton. Otherwise each joint's ancestors are searched up
        // to the root, passing nodes that are no joints. With joints Spine and Hips, Spine below
        // Hips, Spine is rejected and Hips chosen, whatever their order in the list.
        for (size_t j = 0; top < 0 && j < skin.joints.size(); ++j) {
            bool below = false;
            for (int at = nodes[static_cast<size_t>(skin.joints[j])].parent; at >= 0 && !below;
                 at = nodes[static_cast<size_t>(at)].parent)
                below = std::find(skin.joints.begin(), skin.joints.end(), at) != skin.joints.end();
            if (!below) top = skin.joints[j];
        }
        // A top node outside the scene has no object, and rootBone then keeps its default.
        if (top >= 0 && made[static_cast<size_t>(top)])
            renderer->rootBone = made[static_cast<size_t>(top)]->transform();
    }
    return root;
}

}  // namespace wl
