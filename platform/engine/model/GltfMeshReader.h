#pragma once
#include <vector>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/GltfModel.h"
#include "platform/engine/model/TinyGltf.h"

namespace wl {

// The meshes of a glTF document as engine meshes: each primitive's positions, normals,
// texture coordinates, triangles (strips and fans made triangles) and joints with weights
// (normalised to sum 1), mirrored into the engine's frame. Every index must name a vertex;
// vertices and indices of all meshes together stay inside the limits.
class GltfMeshReader {
public:
    static Result<std::vector<GltfModel::MeshEntry>> Read(const tinygltf::Model& m,
                                                          const GltfLimits& limits);

private:
    struct Totals {
        size_t vertices = 0, indices = 0;
    };
    static Result<std::shared_ptr<Mesh>> Primitive(const tinygltf::Model& m,
                                                   const tinygltf::Primitive& p,
                                                   const GltfLimits& limits, Totals& totals);
    static Result<void> Skin(const tinygltf::Model& m, const tinygltf::Primitive& p,
                             const GltfLimits& limits, Mesh& mesh);
    static Result<std::vector<uint32_t>> Triangles(const tinygltf::Model& m,
                                                   const tinygltf::Primitive& p, size_t vertices,
                                                   const GltfLimits& limits);
};

}  // namespace wl
