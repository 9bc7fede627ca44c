/*
 * Builds a Material from JSON, stopping with a message at the first thing it cannot accept. Parse
 * handles text and looks textures up as pictures; FromJson does the real work on a parsed value,
 * with the caller supplying the texture lookup. The shader is set first, because the queue and
 * properties are laid over the state it brings.
 */
#include "platform/engine/world/MaterialFile.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/core/FieldCodec.h"
#include "platform/engine/world/ShaderTable.h"

namespace wl {

namespace {
bool Floats(const nlohmann::json& j, float* out) { return codec::ReadFloats(j, out, 4); }
}  // namespace

Result<Material> MaterialFile::Parse(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // turns into a Failure.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return Failure("not a JSON object");
    return FromJson(
        j,
        [](const std::string& path) -> Result<TextureRef> {
            TextureRef t = TextureRef::Picture(path);
            if (t.empty()) return Failure("no picture '" + path + "'");
            return t;
        },
        false);
}

Result<Material> MaterialFile::FromJson(const nlohmann::json& j, const Textures& textures,
                                        bool knownShadersOnly) {
    if (!j.is_object()) return Failure("not a JSON object");
    Material m;
    auto shader = j.find("shader");
    if (shader == j.end() || !shader->is_string()) return Failure("no \"shader\" text");
    const std::string shaderName = shader->get<std::string>();
    if (!m.SetShader(shaderName))
        return Failure("shader name '" + shaderName + "' is not a safe path");
    // SetShader succeeds for any safe name, so a scratch material is used to ask the table whether
    // it knows the shader, leaving m untouched.
    Material probe;
    if (knownShadersOnly && !ShaderTable::Apply(shaderName, probe))
        return Failure("unknown shader '" + shaderName + "'");
    if (knownShadersOnly)
        for (const auto& [key, v] : j.items())
            if (key != "shader" && key != "renderQueue" && key != "properties")
                return Failure("unknown key '" + key + "'");
    // Read after SetShader, which would otherwise overwrite this queue with the table's own.
    if (auto q = j.find("renderQueue"); q != j.end()) {
        // The type test comes first so that 2000.0, a floating-point number in JSON, is refused
        // rather than converted.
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
            // An object must hold exactly one key, so one with both "color" and "vector" matches
            // no branch and fails.
            m.SetColor(name, {f[0], f[1], f[2], f[3]});
        } else if (v.is_object() && v.size() == 1 && v.contains("vector") &&
                   Floats(v["vector"], f)) {
            m.SetVector(name, {f[0], f[1], f[2], f[3]});
        } else if (v.is_object() && v.size() == 1 && v.contains("texture") &&
                   v["texture"].is_string()) {
            auto t = textures(v["texture"].get<std::string>());
            // One unresolved texture fails the whole material, with the property's name put before
            // the resolver's reason.
            if (!t) return Failure("property '" + name + "': " + t.error());
            m.SetTexture(name, std::move(*t));
        } else {
            return Failure("property '" + name + "' is not a number, colour, vector or texture");
        }
    }
    return m;
}

}  // namespace wl
