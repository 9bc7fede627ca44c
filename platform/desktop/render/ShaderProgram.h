#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wl {

// One linked GLSL program made from a vertex and a fragment source. Sources are GLSL ES 3.00;
// on desktop OpenGL their first line (the version) becomes desktop GLSL 3.30, so line numbers
// in messages stay those of the files. Compile errors name the file and line.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with every message "file:line: text", the files named
    // `vertexName` and `fragmentName`.
    bool Build(const std::string& vertexName, std::string vertexSource,
               const std::string& fragmentName, std::string fragmentSource, bool es,
               std::string& error);

    // An active uniform: its location, GL type and, for samplers, the texture unit it reads
    // (given at link, one unit each in declaration order).
    struct Active {
        std::string name;
        int location = -1;
        unsigned type = 0;
        int unit = -1;
        int components() const;  // 1 to 4 for float and vector types, 0 otherwise
    };

    unsigned id() const { return program_; }
    const std::vector<Active>& uniforms() const { return active_; }
    // A uniform's location by name, -1 when the program has none (looked up once).
    int Uniform(const std::string& name) const;

    // Rewrites a driver's info log ("0:12(3): error: ...", "ERROR: 0:12: ...") so each
    // message names the file and line: "shaders/lit.frag:12: error: ...".
    static std::string NameLines(std::string_view log, const std::string& file);

private:
    void Introspect();
    unsigned program_ = 0;
    std::vector<Active> active_;
    mutable std::unordered_map<std::string, int> uniforms_;
};

}  // namespace wl
