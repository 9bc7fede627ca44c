#include "platform/engine/world/Material.h"

#include "platform/engine/world/ShaderTable.h"

namespace wl {

namespace {
template <class T>
const T* Find(const std::map<std::string, Material::Value>& p, const std::string& name) {
    auto it = p.find(name);
    return it == p.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

bool Material::SetShader(std::string_view name) {
    if (!ShaderTable::IsSafeName(name)) return false;
    shader = std::string(name);
    ShaderTable::Apply(name, *this);
    return true;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    const float* v = Find<float>(properties_, name);
    return v ? *v : fallback;
}

glm::vec4 Material::GetVector(const std::string& name, glm::vec4 fallback) const {
    const glm::vec4* v = Find<glm::vec4>(properties_, name);
    return v ? *v : fallback;
}

Color Material::GetColor(const std::string& name, Color fallback) const {
    const Color* v = Find<Color>(properties_, name);
    return v ? *v : fallback;
}

TextureRef Material::GetTexture(const std::string& name) const {
    const TextureRef* v = Find<TextureRef>(properties_, name);
    return v ? *v : TextureRef{};
}

}  // namespace wl
