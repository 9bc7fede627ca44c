/*
 * Maps a shader name to the draw state a material takes with it, and checks that a name is a plain
 * relative path. Apply scans a constant table for an exact match and copies four values;
 * IsSafeName goes through the name part by part and does not consult the table.
 */
#include "platform/engine/world/ShaderTable.h"

#include "platform/engine/world/Material.h"

namespace wl {

namespace {
struct Entry {
    std::string_view name;
    int queue;
    Material::Blend blend;
    bool depthWrite;
    bool colorWrite;
};
using B = Material::Blend;
constexpr Entry kShaders[] = {
    {"Unlit/Texture", 2000, B::Opaque, true, true},
    {"Unlit/Transparent", 3000, B::Alpha, false, true},
    {"Legacy Shaders/Diffuse", 2000, B::Opaque, true, true},
    {"DepthMask", 1990, B::Opaque, true, false},
    {"Custom/ARShadow", 2450, B::Alpha, true, true},
    {"Custom/EmisOp", 3000, B::Alpha, false, true},
    {"Legacy Shaders/Self-Illumin/Diffuse", 2000, B::Opaque, true, true},
};
}  // namespace

bool ShaderTable::Apply(std::string_view shader, Material& m) {
    for (const Entry& e : kShaders) {
        if (e.name != shader) continue;
        m.renderQueue = e.queue;
        m.blend = e.blend;
        m.depthWrite = e.depthWrite;
        m.colorWrite = e.colorWrite;
        return true;
    }
    return false;
}

bool ShaderTable::IsSafeName(std::string_view s) {
    if (s.empty() || s.size() > 200) return false;
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: "a/" has size 2, start becomes 2, and the
    // empty last part is refused. Without it, end is the size and start passes it, ending the
    // loop.
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string_view::npos) end = s.size();
        std::string_view part = s.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == ' ' || c == '_' || c == '-' || c == '.';
            if (!plain) return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace wl
