#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/model/GltfResolver.h"

namespace wl {

// Serves the files a .gltf names from its own folder: the path (already checked by GltfUri)
// must still lead to a regular file inside that folder once links are followed.
class GltfFileResolver {
public:
    static GltfResolver In(std::string folder);
    // The first size bytes of a file whose size is known; false when they cannot be read.
    static bool ReadBytes(const std::string& file, uint64_t size, std::vector<uint8_t>& out);
};

}  // namespace wl
