#pragma once
#include <cstdint>
#include <string_view>

#include "platform/engine/core/Result.h"
#include "platform/engine/world/Material.h"

namespace wl {

// The material file: JSON naming the shader, optionally the render queue, and properties by
// name — a number is a float, {"color": [r, g, b, a]} a colour, {"vector": [x, y, z, w]} a
// vector, {"texture": "UI/Main/Menu"} a picture under assets/ by resource path:
//   {"shader": "Legacy Shaders/Diffuse",
//    "properties": {"_Color": {"color": [1, 0.5, 0, 1]}, "_MainTex": {"texture": "Tex/wood"}}}
// The shader's state comes from ShaderTable; "renderQueue" overrides its queue.
class MaterialFile {
public:
    static constexpr uint64_t kMaxBytes = 1 << 20;
    static Result<Material> Parse(std::string_view json);
};

}  // namespace wl
