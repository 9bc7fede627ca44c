#pragma once
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"
#include "platform/engine/model/GltfLimits.h"
#include "platform/engine/model/TinyGltf.h"

namespace wl {

// Reads glTF accessors with every range checked first: the accessor inside its buffer view,
// the view inside its buffer, the element count inside the limits. Floats must be finite;
// normalised integers (where the caller allows them) come back scaled to 0..1 or -1..1.
// Sparse accessors and accessors without a buffer view are refused.
class GltfAccessor {
public:
    // count × the type's components, in order. `type` is a TINYGLTF_TYPE_ value.
    static Result<std::vector<float>> Floats(const tinygltf::Model& m, int accessor, int type,
                                             bool normalizedAllowed, const GltfLimits& limits);
    // Scalar unsigned byte, short or int.
    static Result<std::vector<uint32_t>> Indices(const tinygltf::Model& m, int accessor,
                                                 const GltfLimits& limits);
    // VEC4 of unsigned byte or short.
    static Result<std::vector<glm::u16vec4>> Joints(const tinygltf::Model& m, int accessor,
                                                    const GltfLimits& limits);
    // The bytes of a buffer view, checked against its buffer.
    static Result<std::span<const uint8_t>> ViewBytes(const tinygltf::Model& m, int view);

    static std::string Name(int accessor) { return "accessor " + std::to_string(accessor); }

private:
    struct Located {
        const uint8_t* data = nullptr;
        size_t stride = 0, count = 0;
        int componentType = 0, components = 0;
        bool normalized = false;
    };
    static Result<Located> Locate(const tinygltf::Model& m, int accessor, const GltfLimits& limits);
    // One component as an unsigned integer (integer component types only).
    static uint32_t UnsignedAt(const uint8_t* p, int componentType);
};

}  // namespace wl
