/*
 * Holds a material's shader name, draw state and named properties, and loads materials from files.
 * The typed getters share one lookup, and FromFile hands the bytes it reads to MaterialFile, which
 * fills a material through SetShader and the property setters.
 */
#include "platform/engine/world/Material.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/world/MaterialFile.h"
#include "platform/engine/world/ShaderTable.h"

namespace wl {

namespace {
template <class T>
const T* Find(const std::map<std::string, Material::Value>& p, const std::string& name) {
    auto it = p.find(name);
    // Null for a missing name and for a value of another kind: a property stored as a vector is
    // not found as a Color, though both have four components.
    return it == p.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

bool Material::SetShader(std::string_view name) {
    if (!ShaderTable::IsSafeName(name)) return false;
    shader = std::string(name);
    // The result of Apply is dropped, so true means that the name is safe, not that the table
    // knows the shader.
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

std::shared_ptr<Material> Material::LoadResource(const std::string& path) {
    return Resources::Load<Material>(path);
}

std::shared_ptr<Material> Material::FromFile(const std::string& fullPath) {
    auto bytes = Resources::ReadBytes(fullPath, MaterialFile::kMaxBytes);
    if (!bytes) return nullptr;
    auto m = MaterialFile::Parse(*bytes);
    if (!m) {
        Log::Error("Material {0}: {1}", fullPath, m.error());
        return nullptr;
    }
    return std::make_shared<Material>(std::move(*m));
}

}  // namespace wl
