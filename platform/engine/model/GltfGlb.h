#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/engine/core/Result.h"

namespace wl {

// The container of a binary glTF (.glb): a 12-byte header, a JSON chunk and an optional BIN
// chunk, each checked to lie inside the file before a parser reads them.
class GltfGlb {
public:
    struct Chunks {
        std::span<const uint8_t> file;  // the bytes the header says the file has
        std::string_view json;
        std::span<const uint8_t> bin;  // empty without a BIN chunk
    };

    static bool IsGlb(std::span<const uint8_t> bytes);
    static Result<Chunks> Split(std::span<const uint8_t> bytes);
};

}  // namespace wl
