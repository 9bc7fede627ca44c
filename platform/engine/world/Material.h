#pragma once
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/TextureRef.h"

namespace wl {

// How a mesh is drawn: a shader by name (assets/shaders/<shader>.vert and .frag, GLSL ES 3.0)
// and named properties its uniforms take (`_MainTex`, `_Color`, `_OpacityValue`, ...), plus
// the state the world pass sorts and sets by. Components read and write properties by name.
// A shader uniform whose property is missing takes the shader's own default.
class Material {
public:
    enum class Blend : uint8_t {
        Opaque,    // no blending
        Alpha,     // src × a + dst × (1 − a)
        Additive,  // src × a + dst
    };
    enum class Cull : uint8_t { Back, Front, Off };
    using Value = std::variant<float, glm::vec4, Color, TextureRef>;

    static constexpr const char* kResourceKind = "Material";
    static constexpr std::string_view kExtensions[] = {".mat.json"};

    // Render queues as the content uses them: below kTransparentQueue the world pass draws
    // front to back with depth writes; from it on back to front.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 2501;

    std::string shader = "Unlit/Texture";
    int renderQueue = kGeometryQueue;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    bool depthTest = true;  // less-or-equal
    bool colorWrite = true;  // false: depth only (occlusion masks)

    // Switches the shader and takes its queue, blend and depth state from the shader table
    // (ShaderTable); properties stay. False (and nothing changes) for a name that is not a
    // safe relative path under assets/shaders.
    bool SetShader(std::string_view name);

    void SetFloat(const std::string& name, float v) { properties_[name] = v; }
    void SetVector(const std::string& name, glm::vec4 v) { properties_[name] = v; }
    void SetColor(const std::string& name, Color c) { properties_[name] = c; }
    void SetTexture(const std::string& name, TextureRef t) { properties_[name] = std::move(t); }
    // The value, or the fallback when the property is missing or of another kind.
    float GetFloat(const std::string& name, float fallback = 0) const;
    glm::vec4 GetVector(const std::string& name, glm::vec4 fallback = {}) const;
    Color GetColor(const std::string& name, Color fallback = {}) const;
    TextureRef GetTexture(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return properties_.count(name) > 0; }
    const std::map<std::string, Value>& properties() const { return properties_; }

    // `_Color` and `_MainTex`.
    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    TextureRef mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(TextureRef t) { SetTexture("_MainTex", std::move(t)); }

    bool transparent() const { return renderQueue >= kTransparentQueue; }

    // A material file under assets/ by path without extension ("Materials/Grass"), cached;
    // the file format is MaterialFile's.
    static std::shared_ptr<Material> LoadResource(const std::string& path);
    static std::shared_ptr<Material> FromFile(const std::string& fullPath);
    std::string path;  // the resource path it was loaded from

private:
    std::map<std::string, Value> properties_;
};

}  // namespace wl
