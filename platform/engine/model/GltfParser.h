#pragma once
#include <cstdint>
#include <span>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/GltfResolver.h"
#include "platform/engine/model/TinyGltf.h"

namespace wl {

// tinygltf run on bytes in memory (.gltf JSON or .glb): the container and the JSON are checked
// first (GltfGlb, GltfJsonCheck); every external buffer or image goes through the resolver
// under one byte budget for the whole model; pictures are kept encoded (as_is), never decoded
// here. What the document then says (indices, ranges, counts) is for its readers to check.
class GltfParser {
public:
    static Result<tinygltf::Model> Parse(std::span<const uint8_t> bytes,
                                         const GltfResolver& resolver, const GltfLimits& limits);
};

}  // namespace wl
