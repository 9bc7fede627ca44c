#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/GltfModel.h"
#include "platform/engine/model/GltfResolver.h"

namespace wl {

// Reads glTF 2.0 (.gltf JSON with data: URIs or external files, or .glb) into a GltfModel.
// Everything the file says is checked against the document and the limits before use, so a
// broken file is a failure naming what is wrong ("<name>: accessor 3 passes the end of buffer
// view 1"), never a crash or an outsized allocation. Extensions a file requires are refused
// but KHR_materials_unlit.
class GltfLoader {
public:
    // `name` becomes the model's (its root object's) name and starts every message.
    static Result<std::shared_ptr<const GltfModel>> Parse(std::span<const uint8_t> bytes,
                                                          const std::string& name,
                                                          const GltfResolver& resolver,
                                                          const GltfLimits& limits = {});
    // A file, with what it names read from beside it; the model is named after the file
    // without its extension.
    static Result<std::shared_ptr<const GltfModel>> LoadFile(const std::string& path,
                                                             const GltfLimits& limits = {});
};

}  // namespace wl
