#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/TinyGltf.h"
#include "platform/engine/world/Material.h"

namespace wl {

// A glTF document's pictures and materials. Pictures stay encoded (PNG or JPEG, their size
// read from the header and held to the limits) and reach the renderer as in-memory textures.
// A material draws lit ("Legacy Shaders/Diffuse"; "Unlit/Texture" under KHR_materials_unlit)
// with `_Color` from baseColorFactor and `_MainTex` from the base-colour texture; BLEND
// blends (transparent queue, no depth writes), doubleSided draws both faces. Metal, roughness,
// normal, occlusion and emission maps, MASK's cut-out, texture sets other than the first and
// samplers (the renderer clamps at the edges) are not drawn.
class GltfMaterialReader {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    static Result<std::vector<Bytes>> Images(const tinygltf::Model& m, const GltfLimits& limits);
    static Result<std::vector<std::shared_ptr<Material>>> Materials(
        const tinygltf::Model& m, const std::vector<Bytes>& images, const std::string& modelName,
        const GltfLimits& limits);
    // What a primitive without a material draws with: plain white, lit.
    static std::shared_ptr<Material> Default();

private:
    static Result<std::shared_ptr<Material>> One(const tinygltf::Model& m, size_t index,
                                                 const std::vector<Bytes>& images,
                                                 const std::string& modelName);
};

}  // namespace wl
