#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"

namespace wl {

// Gives the bytes of a file a glTF names by relative URI (external buffers and images): the
// loader has already refused absolute URIs, `..`, backslashes and schemes, and passes the path
// with `.` parts dropped ("textures/wood.png"). More than maxBytes is a failure (the loader's
// budget says how much is left). A bundle answers from its zip; GltfFileResolver from the
// files beside a .gltf.
using GltfResolver =
    std::function<Result<std::vector<uint8_t>>(const std::string& path, size_t maxBytes)>;

}  // namespace wl
