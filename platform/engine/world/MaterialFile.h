#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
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
// Materials inside a bundle take the same form as a JSON value, with "texture" naming a
// picture the bundle holds (the resolver says which), and only shaders the table knows.
class MaterialFile {
public:
    static constexpr uint64_t kMaxBytes = 1 << 20;
    // The texture a "texture" name stands for, or why there is none.
    using Textures = std::function<Result<TextureRef>(const std::string& name)>;

    static Result<Material> Parse(std::string_view json);
    static Result<Material> FromJson(const nlohmann::json& j, const Textures& textures,
                                     bool knownShadersOnly);
};

}  // namespace wl
