/*
 * Turns JSON values into floats, colours and object references for scene fields, and words the
 * message when a value does not fit. Colour parsing fills local values first and assigns the field
 * only once the whole value has passed, so a bad colour leaves it untouched. ReadObjectRef hands
 * its failure back as text, while ObjectRefOrNull reports it to the context and yields null.
 */
#include "platform/engine/core/FieldCodec.h"

#include <optional>

namespace wl {
namespace codec {

namespace {
// Values in messages stay short: a field given a whole document says so in a line.
constexpr size_t kShownValue = 80;

std::string BadValueText(const std::string& field, const std::string& expected,
                         const nlohmann::json& j) {
    // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
    // throw while an error is being reported.
    std::string shown = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > kShownValue) shown = shown.substr(0, kShownValue) + "...";
    return "field '" + field + "' expects " + expected + ", got " + shown;
}

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA", every digit hexadecimal (no sign, no space, no 0x).
bool ParseHexColor(const std::string& s, Color& out) {
    // The size test comes first, so s[0] is never read from an empty string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        auto d = HexDigit(s[i]);
        if (!d) return false;
        v = (v << 4) | *d;
    }
    // Six digits gain an opaque alpha: 0x102030 becomes 0x102030FF, so both forms unpack the same
    // way below.
    if (s.size() == 7) v = (v << 8) | 0xFF;
    out = Color::FromBytes((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    return true;
}
}  // namespace

void BadValue(SceneContext& ctx, const std::string& field, const std::string& expected,
              const nlohmann::json& j) {
    ctx.Error(BadValueText(field, expected, j));
}

// On failure, elements before the bad one are already written, so pass a scratch array.
bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!ReadNumber(j[i], out[i])) return false;
    return true;
}

Result<GameObject*> ReadObjectRef(const nlohmann::json& j, const SceneContext& ctx,
                                  const std::string& field) {
    // Null is a successful empty reference, distinct from a Failure.
    if (j.is_null()) return nullptr;
    std::string ref;
    if (j.is_string())
        ref = j.get<std::string>();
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
    static const char* kExpected =
        "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1)";
    if (j.is_string()) {
        Color c;
        if (!codec::ParseHexColor(j.get<std::string>(), c))
            return codec::BadValue(ctx, f, kExpected, j);
        out = c;
        return;
    }
    // Alpha starts at 1 and keeps that value when only three channels are given.
    float v[4] = {0, 0, 0, 1};
    // A non-array counts as 0 and is refused below; that check also keeps n within v.
    const size_t n = j.is_array() ? j.size() : 0;
    if ((n != 3 && n != 4) || !codec::ReadFloats(j, v, n))
        return codec::BadValue(ctx, f, kExpected, j);
    for (size_t i = 0; i < n; ++i)
        if (v[i] < 0 || v[i] > 1) return codec::BadValue(ctx, f, kExpected, j);
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace wl
