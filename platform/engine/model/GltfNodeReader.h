#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/GltfModel.h"
#include "platform/engine/model/TinyGltf.h"

namespace wl {

// The node tree of a glTF document: each node's local pose in the engine's frame (a matrix is
// split into position, rotation and scale), its parent (one at most, no cycles, no deeper than
// the limit), the roots of the scene that is built (the default scene, else the first, else
// every node without a parent) and names unique among siblings. Needs the meshes read first.
class GltfNodeReader {
public:
    static Result<void> Read(const tinygltf::Model& m, const GltfLimits& limits, GltfModel& out);

private:
    static Result<void> Pose(const tinygltf::Node& source, GltfModel::Node& node);
    static Result<void> Parents(const tinygltf::Model& m, GltfModel& out);
    static Result<void> Roots(const tinygltf::Model& m, const GltfLimits& limits, GltfModel& out);
    static void Names(const tinygltf::Model& m, GltfModel& out);
    // `wanted`, or "wanted (1)", "wanted (2)" ...: the first that is not taken, then taken.
    static std::string Unique(std::string wanted, std::set<std::string>& taken);
};

}  // namespace wl
