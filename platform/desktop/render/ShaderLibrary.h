#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/render/ShaderProgram.h"

namespace wl {

// Every shader of assets/shaders, compiled at load from the table shaders.json: the material
// shaders by the names materials use, with the render state they start with, and the
// renderer's own passes (interface, colour grading).
class ShaderLibrary {
public:
    enum class Blend { None, Alpha, Additive };
    struct State {
        int queue = 2000;
        Blend blend = Blend::None;
        bool depthWrite = true;
        bool colorWrite = true;
    };
    struct Shader {
        std::string name;
        ShaderProgram program;
        State state;
    };
    // A property value a material that does not set it draws with.
    struct Default {
        std::string name;
        std::vector<float> value;  // 1 or 4 numbers
    };

    // Reads dir/shaders.json and compiles every program in it; false with the first error
    // (naming the file and line) when any does not compile or the table is broken.
    bool Load(const std::string& dir, bool es, std::string& error);

    // Null when no shader has that name.
    const Shader* Find(const std::string& name) const;
    const Shader* Pass(const std::string& name) const;
    const std::vector<Default>& defaults() const { return defaults_; }
    std::vector<std::string> names() const;

    // Transparent queues draw back to front after everything opaque.
    static bool Transparent(int queue) { return queue > 2500; }

private:
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
    std::map<std::string, std::unique_ptr<Shader>> passes_;
    std::vector<Default> defaults_;
};

}  // namespace wl
