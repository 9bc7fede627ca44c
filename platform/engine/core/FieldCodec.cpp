#include "platform/engine/core/FieldCodec.h"

#include <cstdlib>

namespace wl {
namespace codec {

namespace {
std::string BadValueText(const std::string& field, const char* expected, const nlohmann::json& j) {
    return "field '" + field + "' expects " + expected + ", got " + j.dump();
}
}  // namespace

void BadValue(SceneContext& ctx, const std::string& field, const char* expected,
              const nlohmann::json& j) {
    ctx.Error(BadValueText(field, expected, j));
}

bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

Result<GameObject*> ReadObjectRef(const nlohmann::json& j, const SceneContext& ctx,
                                  const std::string& field) {
    if (j.is_null()) return nullptr;
    std::string ref;
    if (j.is_string()) ref = j.get<std::string>();
    else if (j.is_object() && j.contains("ref") && j["ref"].is_string())
        ref = j["ref"].get<std::string>();
    else
        return Failure(BadValueText(field, "an object reference", j));
    GameObject* go = ctx.ResolveObject(ref);
    if (!go) return Failure("field '" + field + "': no object '" + ref + "'");
    return go;
}

GameObject* ObjectRefOrNull(const nlohmann::json& j, SceneContext& ctx, const std::string& field) {
    auto go = ReadObjectRef(j, ctx, field);
    if (!go) ctx.Error(go.error());
    return go.value_or(nullptr);
}

}  // namespace codec

void FieldCodec<Color>::Read(Color& out, const nlohmann::json& j, SceneContext& ctx,
                             const std::string& f) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
            if (end && *end == 0) {
                if (s.size() == 7) v = (v << 8) | 0xFF;
                out = Color::FromBytes((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF,
                                       v & 0xFF);
                return;
            }
        }
        return codec::BadValue(ctx, f, "a colour", j);
    }
    float v[4];
    if (codec::ReadFloats(j, v, 4)) {
        out = {v[0], v[1], v[2], v[3]};
        return;
    }
    if (codec::ReadFloats(j, v, 3)) {
        out = {v[0], v[1], v[2], 1};
        return;
    }
    codec::BadValue(ctx, f, "a colour", j);
}

}  // namespace wl
