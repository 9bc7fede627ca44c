#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/render/ShaderProgram.h"

namespace wl {

// Every shader under assets/shaders, compiled at load. A shader's name is its path there
// without the ending ("Legacy Shaders/Diffuse" is "Legacy Shaders/Diffuse.frag"); its vertex
// stage is the .vert beside it, or the shared Mesh.vert when it has none. Uniforms say what a
// material that does not set them draws with, on their own line:
//     uniform vec4 _Color;  // default 1 1 1 1
// (textures left unset are plain white). Where the folder has MeshSkinned.vert, a shader on the
// shared vertex stage also gets a skinned program: its fragment stage on that vertex stage.
class ShaderLibrary {
public:
    struct Default {
        std::string name;
        std::vector<float> value;  // 1 to 4 numbers
    };
    struct Shader {
        std::string name;
        ShaderProgram program;
        std::vector<Default> defaults;
        std::unique_ptr<ShaderProgram> skinned;  // null when the shader has its own vertex stage
    };

    // Compiles every shader in dir; false with the first error, naming the file and line.
    bool Load(const std::string& dir, bool es, std::string& error);

    // Null when no shader has that name.
    const Shader* Find(const std::string& name) const;
    std::vector<std::string> names() const;

    // The defaults a source declares (see above); a malformed one is an error naming the line.
    static bool Defaults(const std::string& source, const std::string& file,
                         std::vector<Default>& out, std::string& error);

    static constexpr const char* kSharedVertex = "Mesh.vert";
    static constexpr const char* kSkinnedVertex = "MeshSkinned.vert";

private:
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

}  // namespace wl
