#pragma once
#include <string>

#include "platform/engine/model/GltfResolver.h"

namespace wl {

// Serves the files a .gltf names from its own folder: the path (already checked by GltfUri)
// must still lead to a regular file inside that folder once links are followed.
class GltfFileResolver {
public:
    static GltfResolver In(std::string folder);
};

}  // namespace wl
