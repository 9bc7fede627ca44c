#pragma once
#include <cstdint>
#include <span>

#include "platform/engine/core/Result.h"

namespace wl {

// The pixel size a PNG or JPEG says it has, read from its header without decoding it, so a
// model's pictures can be held to size limits before any backend decodes them.
class GltfImageHeader {
public:
    struct Size {
        int width = 0, height = 0;
    };
    // A failure for anything that is not a PNG or JPEG with a size in its header.
    static Result<Size> Read(std::span<const uint8_t> bytes);
};

}  // namespace wl
