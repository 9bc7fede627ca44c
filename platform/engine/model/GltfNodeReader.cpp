/*
 * Fills a model's nodes from the glTF document: pose, mesh and skin numbers, tree links, roots and
 * names. Read runs the steps in a fixed order, each relying on the one before: Parents links the
 * nodes, Roots proves the links form trees and picks what the scene shows, and Names makes
 * siblings distinct so that a path leads to one object. Nodes keep their glTF numbers throughout.
 * The model's meshes must be read beforehand, since mesh numbers and the names of extra primitives
 * are taken from them.
 */
#include "platform/engine/model/GltfNodeReader.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/engine/model/GltfAxes.h"

namespace wl {

namespace {

// Narrows an optional list to floats. An empty list passes and means the file left the value out;
// otherwise the length must be `n` and each number finite as a float.
Result<std::vector<float>> Numbers(const std::vector<double>& given, size_t n, const char* what) {
    std::vector<float> out(given.begin(), given.end());
    if (!given.empty() && given.size() != n)
        return Failure(std::string(what) + " is not " + std::to_string(n) + " numbers");
    for (float v : out)
        if (!std::isfinite(v)) return Failure(std::string(what) + " is not finite");
    return out;
}

}  // namespace

// Sets position, rotation and scale in the engine's frame, from a matrix or from separate parts.
// What is left out stays at no move, no turn and scale 1.
Result<void> GltfNodeReader::Pose(const tinygltf::Node& source, GltfModel::Node& node) {
    auto matrix = Numbers(source.matrix, 16, "matrix");
    auto t = Numbers(source.translation, 3, "translation");
    auto r = Numbers(source.rotation, 4, "rotation");
    auto s = Numbers(source.scale, 3, "scale");
    // All four are checked even though a matrix overrides the other three, so a malformed part
    // fails either way.
    for (auto* part : {&matrix, &t, &r, &s})
        if (!*part) return part->failure();
    glm::vec3 position(0), scale(1);
    glm::vec4 rotation(0, 0, 0, 1);
    if (!matrix->empty()) {
        glm::mat4 given;
        // glTF lists a matrix column by column, as glm stores it: number 12 lands in given[3][0],
        // the x of the translation.
        for (int i = 0; i < 16; ++i) given[i / 4][i % 4] = (*matrix)[static_cast<size_t>(i)];
        // The axis change comes before the split into parts, so position, scale and rotation all
        // come out in the engine's frame.
        const glm::mat4 m = GltfAxes::Matrix(given);
        position = glm::vec3(m[3]);
        // A column's length is the scale along that axis. Lengths carry no sign, so a mirroring
        // matrix, known by its negative determinant, has the sign put on x. With a diagonal of 1,
        // -2, 3 the scale becomes (-1, 2, 3) and a half turn about z is left as the rotation;
        // without this the columns would form no pure rotation.
        for (int a = 0; a < 3; ++a) scale[a] = glm::length(glm::vec3(m[a]));
        if (glm::determinant(glm::mat3(m)) < 0) scale.x = -scale.x;
        // A scale of zero on an axis leaves no direction to recover and would divide by zero, so
        // the rotation stays at none.
        if (scale.x != 0 && scale.y != 0 && scale.z != 0) {
            const glm::vec3 x = glm::vec3(m[0]) / scale.x, y = glm::vec3(m[1]) / scale.y,
                            z = glm::vec3(m[2]) / scale.z;
            const glm::mat3 turn(x, y, z);
            const glm::quat q = glm::quat_cast(turn);
            rotation = {q.x, q.y, q.z, q.w};
        }
    } else {
        if (!t->empty()) position = GltfAxes::Point({(*t)[0], (*t)[1], (*t)[2]});
        if (!s->empty()) scale = {(*s)[0], (*s)[1], (*s)[2]};
        if (!r->empty()) {
            const glm::vec4 q((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
            const float length = glm::length(q);
            // The quaternion is brought to length 1 below, so (0, 0, 0, 2) counts as no turn; one
            // of almost no length cannot be and is refused.
            if (!(length > 1e-6f)) return Failure("rotation is no turn (zero quaternion)");
            rotation = GltfAxes::Rotation(q / length);
        }
    }
    node.position = {position.x, position.y, position.z};
    node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    node.scale = {scale.x, scale.y, scale.z};
    return {};
}

// Writes each link both ways, as the child's parent and in the parent's list. Every entry of
// out.nodes must exist already, since a child may have a higher number than its parent.
Result<void> GltfNodeReader::Parents(const tinygltf::Model& m, GltfModel& out) {
    for (size_t i = 0; i < m.nodes.size(); ++i)
        for (int child : m.nodes[i].children) {
            const std::string where =
                "node " + std::to_string(i) + ": child " + std::to_string(child);
            if (child < 0 || static_cast<size_t>(child) >= m.nodes.size())
                return Failure(where + " does not exist");
            GltfModel::Node& c = out.nodes[static_cast<size_t>(child)];
            // Refuses a second parent, a child listed twice and a node that is its own child.
            // Longer loops pass here and are found by Roots.
            if (c.parent >= 0 || static_cast<size_t>(child) == i)
                return Failure(where + " has a parent already (nodes form a tree)");
            c.parent = static_cast<int>(i);
            out.nodes[i].children.push_back(child);
        }
    return {};
}

// Checks the tree's shape first, over all nodes, then settles which roots are built and marks
// everything below them.
Result<void> GltfNodeReader::Roots(const tinygltf::Model& m, const GltfLimits& limits,
                                   GltfModel& out) {
    const size_t n = out.nodes.size();
    // Every node must hang from one without a parent; what does not sits on a cycle.
    std::vector<size_t> depth(n, 0);
    std::vector<int> todo;
    for (size_t i = 0; i < n; ++i)
        if (out.nodes[i].parent < 0) {
            depth[i] = 1;
            todo.push_back(static_cast<int>(i));
        }
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        const size_t d = depth[static_cast<size_t>(at)];
        if (d > limits.maxNodeDepth)
            return Failure("nodes nest deeper than " + std::to_string(limits.maxNodeDepth));
        // Parents gave each node at most one parent, so no node is pushed twice.
        for (int child : out.nodes[static_cast<size_t>(at)].children) {
            depth[static_cast<size_t>(child)] = d + 1;
            todo.push_back(child);
        }
    }
    // If node 1 holds 2 and 2 holds 1, both have a parent, neither starts the walk and both keep
    // depth 0.
    for (size_t i = 0; i < n; ++i)
        if (depth[i] == 0)
            return Failure("node " + std::to_string(i) + " is its own ancestor (a cycle)");

    // The file's default scene is used, else the first scene. A file without scenes shows every
    // node that has no parent.
    int scene = m.defaultScene;
    if (scene >= static_cast<int>(m.scenes.size()))
        return Failure("scene " + std::to_string(scene) + " does not exist");
    if (scene < 0 && !m.scenes.empty()) scene = 0;
    if (scene < 0) {
        for (size_t i = 0; i < n; ++i)
            if (out.nodes[i].parent < 0) out.roots.push_back(static_cast<int>(i));
    } else {
        for (int root : m.scenes[static_cast<size_t>(scene)].nodes) {
            const std::string where =
                "scene " + std::to_string(scene) + ": node " + std::to_string(root);
            if (root < 0 || static_cast<size_t>(root) >= n)
                return Failure(where + " does not exist");
            GltfModel::Node& node = out.nodes[static_cast<size_t>(root)];
            if (node.parent >= 0) return Failure(where + " has a parent, so is no root");
            // At this point the flag is set on listed roots alone, so it can reveal a duplicate;
            // their descendants are marked afterwards.
            if (node.instantiated) return Failure(where + " is listed twice");
            node.instantiated = true;
            out.roots.push_back(root);
        }
    }
    // Everything below the roots is built.
    todo = out.roots;
    // This walk needs no visited check, because cycles were refused above.
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        out.nodes[static_cast<size_t>(at)].instantiated = true;
        for (int child : out.nodes[static_cast<size_t>(at)].children) todo.push_back(child);
    }
    return {};
}

// Returns `wanted`, or the first free numbered form, and records it in `taken`. With "Arm" and
// "Arm (1)" taken, a further "Arm" becomes "Arm (2)".
std::string GltfNodeReader::Unique(std::string wanted, std::set<std::string>& taken) {
    std::string name = wanted;
    for (int k = 1; taken.count(name); ++k) name = wanted + " (" + std::to_string(k) + ")";
    taken.insert(name);
    return name;
}

// Gives each node its final name. Runs after Roots, as the scene's roots are siblings below the
// model's object and must differ from one another too.
void GltfNodeReader::Names(const tinygltf::Model& m, GltfModel& out) {
    for (size_t i = 0; i < out.nodes.size(); ++i) {
        std::string name = m.nodes[i].name;
        // GltfModel::PathOf joins names with '/', so a name holding one would read as two levels:
        // "L/Arm" becomes "L_Arm".
        for (char& c : name)
            if (c == '/') c = '_';  // a path separator
        out.nodes[i].name = name.empty() ? "Node " + std::to_string(i) : name;
    }
    auto siblings = [&](const std::vector<int>& group, std::set<std::string>& taken) {
        for (int i : group) {
            auto& node = out.nodes[static_cast<size_t>(i)];
            node.name = Unique(node.name, taken);
        }
    };
    std::set<std::string> roots;
    siblings(out.roots, roots);
    for (GltfModel::Node& node : out.nodes) {
        // One set serves both child nodes and extra primitive objects, since they end up under the
        // same parent. Child nodes choose first: beside a child called "Body 1", the primitive
        // "Body 1" becomes "Body 1 (1)".
        std::set<std::string> taken;
        siblings(node.children, taken);
        if (node.mesh < 0) continue;
        const GltfModel::MeshEntry& mesh = out.meshes[static_cast<size_t>(node.mesh)];
        // Starts at 1 because the first primitive uses the node's own object; primitive k is found
        // at k - 1.
        for (size_t k = 1; k < mesh.primitives.size(); ++k)
            node.primitiveObjects.push_back(Unique(mesh.primitives[k].mesh->name, taken));
    }
}

Result<void> GltfNodeReader::Read(const tinygltf::Model& m, const GltfLimits& limits,
                                  GltfModel& out) {
    if (m.nodes.size() > limits.maxNodes)
        return Failure(std::to_string(m.nodes.size()) + " nodes pass the limit of " +
                       std::to_string(limits.maxNodes));
    // All nodes are made up front at their glTF numbers, so later steps can link them in any
    // order.
    out.nodes.assign(m.nodes.size(), {});
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const tinygltf::Node& source = m.nodes[i];
        GltfModel::Node& node = out.nodes[i];
        const std::string where = "node " + std::to_string(i) + ": ";
        if (auto pose = Pose(source, node); !pose) return Failure(where + pose.error());
        // Just the upper end is refused; any negative number means none and is brought to -1
        // below.
        if (source.mesh >= static_cast<int>(out.meshes.size()))
            return Failure(where + "mesh " + std::to_string(source.mesh) + " does not exist");
        if (source.skin >= static_cast<int>(m.skins.size()))
            return Failure(where + "skin " + std::to_string(source.skin) + " does not exist");
        node.mesh = std::max(source.mesh, -1);
        // A skin matters only for drawing a mesh, so a node without a mesh drops it.
        node.skin = node.mesh >= 0 ? std::max(source.skin, -1) : -1;
    }
    if (auto parents = Parents(m, out); !parents) return parents;
    if (auto roots = Roots(m, limits, out); !roots) return roots;
    Names(m, out);
    return {};
}

}  // namespace wl
