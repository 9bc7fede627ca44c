#include "platform/engine/world/MaterialFile.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/core/FieldCodec.h"

namespace wl {

namespace {
bool Floats(const nlohmann::json& j, float* out) { return codec::ReadFloats(j, out, 4); }
}  // namespace

Result<Material> MaterialFile::Parse(std::string_view text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Failure("not a JSON object");
    Material m;
    auto shader = j.find("shader");
    if (shader == j.end() || !shader->is_string()) return Failure("no \"shader\" text");
    if (!m.SetShader(shader->get<std::string>()))
        return Failure("shader name '" + shader->get<std::string>() + "' is not a safe path");
    if (auto q = j.find("renderQueue"); q != j.end()) {
        if (!q->is_number_integer() || !codec::ReadNumber(*q, m.renderQueue))
            return Failure("\"renderQueue\" is not an integer in range");
    }
    auto props = j.find("properties");
    if (props == j.end()) return m;
    if (!props->is_object()) return Failure("\"properties\" is not an object");
    for (const auto& [name, v] : props->items()) {
        float f[4];
        if (v.is_number() && codec::ReadNumber(v, f[0])) {
            m.SetFloat(name, f[0]);
        } else if (v.is_object() && v.size() == 1 && v.contains("color") && Floats(v["color"], f)) {
            m.SetColor(name, {f[0], f[1], f[2], f[3]});
        } else if (v.is_object() && v.size() == 1 && v.contains("vector") &&
                   Floats(v["vector"], f)) {
            m.SetVector(name, {f[0], f[1], f[2], f[3]});
        } else if (v.is_object() && v.size() == 1 && v.contains("texture") &&
                   v["texture"].is_string()) {
            const std::string path = v["texture"].get<std::string>();
            TextureRef t = TextureRef::Picture(path);
            if (t.empty()) return Failure("property '" + name + "': no picture '" + path + "'");
            m.SetTexture(name, std::move(t));
        } else {
            return Failure("property '" + name + "' is not a number, colour, vector or texture");
        }
    }
    return m;
}

}  // namespace wl
