#pragma once
#include <vector>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/GltfModel.h"
#include "platform/engine/model/TinyGltf.h"

namespace wl {

// The skins of a glTF document: joints (at most the limit, which the GPU skinning sets) and
// their inverse bind matrices in the engine's frame (identity when the file has none). Then,
// with the nodes read, what a skinned node needs: every joint built with it, and every joint
// index of its meshes naming one of the skin's joints.
class GltfSkinReader {
public:
    static Result<std::vector<GltfModel::Skin>> Read(const tinygltf::Model& m,
                                                     const GltfLimits& limits);
    static Result<void> CheckUse(const GltfModel& model);
};

}  // namespace wl
