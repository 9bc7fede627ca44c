/*
 * Compiles and links a vertex and a fragment stage into one OpenGL program and records its active
 * uniforms, giving each 2D sampler a texture unit. Build drives it: it adapts the sources for
 * desktop OpenGL, compiles, links, replaces the old program and calls Introspect. Driver messages
 * are rewritten by NameLines to carry the file name and line. All but the text handling needs a
 * current context.
 */
#include "platform/desktop/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <cctype>
#include <vector>

namespace wl {

namespace {

// Desktop GLSL 3.30 accepts the ES sources once their version line says so.
void ForDesktop(std::string& source) {
    // Only a version line at the very start is replaced. Its newline stays, so line numbers in
    // driver messages still match the file.
    if (source.rfind("#version", 0) != 0) return;
    size_t end = source.find('\n');
    source.replace(0, end == std::string::npos ? source.size() : end, "#version 330 core");
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing null, so 1 means an empty log.
    if (length <= 1) return {};
    std::vector<char> text(static_cast<size_t>(length));
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(GLenum stage, const std::string& name, const std::string& source,
               std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    // The log belongs to the shader object and has to be read before the delete below.
    std::string log = InfoLog(shader, false);
    error = log.empty() ? name + ": does not compile" : ShaderProgram::NameLines(log, name);
    glDeleteShader(shader);
    return 0;
}

// Reads a message's source position at p: "0:12:" and "0:12(3):" (Mesa, ANGLE) or
// "0(12) :" (NVIDIA); the second number is the line.
bool SourceLine(std::string_view s, size_t& p, int& line) {
    // Works on a copy: p moves only once the whole position has matched, so after a failure the
    // caller still has the full message.
    size_t i = p;
    auto digits = [&](int& value) {
        size_t start = i;
        value = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            value = value * 10 + (s[i++] - '0');
        return i > start;
    };
    auto skip = [&](char c) {
        if (i >= s.size() || s[i] != c) return false;
        ++i;
        return true;
    };
    int sourceIndex = 0;
    if (!digits(sourceIndex)) return false;
    if (skip('(')) {
        if (!digits(line) || !skip(')')) return false;
        while (i < s.size() && s[i] == ' ') ++i;
    } else {
        if (!skip(':') || !digits(line)) return false;
        if (skip('(')) {
            while (i < s.size() && s[i] != ')') ++i;
            skip(')');
        }
    }
    if (!skip(':')) return false;
    p = i;
    return true;
}

}  // namespace

// The context that holds the program must still be current here.
ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// Rewrites a log line by line and drops empty lines. For the file a.frag, "ERROR: 0:12: 'x' :
// undeclared" has its prefix lowered and set aside, its position read as 12, and comes out as
// "a.frag:12: error: 'x' : undeclared".
std::string ShaderProgram::NameLines(std::string_view log, const std::string& file) {
    std::string out;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        std::string_view line =
            log.substr(start, end == std::string_view::npos ? log.npos : end - start);
        start = end == std::string_view::npos ? log.size() : end + 1;
        if (line.empty()) continue;
        std::string severity;
        size_t p = 0;
        for (const char* prefix : {"ERROR: ", "WARNING: "})
            if (line.rfind(prefix, 0) == 0) {
                severity = std::string(prefix);
                for (auto& ch : severity) ch = static_cast<char>(std::tolower(ch));
                p = std::string_view(prefix).size();
            }
        int number = 0;
        if (!out.empty()) out += '\n';
        if (SourceLine(line, p, number)) {
            while (p < line.size() && line[p] == ' ') ++p;
            out +=
                file + ":" + std::to_string(number) + ": " + severity + std::string(line.substr(p));
        } else {
            // Without a readable position the whole line is kept, its original prefix included.
            out += file + ": " + std::string(line);
        }
    }
    return out;
}

// The sources are taken by value because ForDesktop rewrites them in place.
bool ShaderProgram::Build(const std::string& vertexName, std::string vertexSource,
                          const std::string& fragmentName, std::string fragmentSource, bool es,
                          std::string& error) {
    if (!es) {
        ForDesktop(vertexSource);
        ForDesktop(fragmentSource);
    }
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexName, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentName, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader that is still attached is only marked for deletion and goes when the program does,
    // so both can be released here whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = vertexName + " + " + fragmentName + ": do not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return false;
    }
    // The old program is given up only after the new one has linked, so a failed Build leaves the
    // previous one usable.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    // Locations hold for one program only, and the cache may also contain -1 for names the old
    // program lacked.
    uniforms_.clear();
    Introspect();
    return true;
}

void ShaderProgram::Introspect() {
    active_.clear();
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below acts on the program in use, so it has to be bound first.
    glUseProgram(program_);
    int units = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof name, &length, &size, &type,
                           name);
        Active a;
        a.name.assign(name, static_cast<size_t>(length));
        // OpenGL reports an array as "name[0]"; the ending is cut so that callers can look it up
        // by its plain name.
        if (a.name.size() > 3 && a.name.compare(a.name.size() - 3, 3, "[0]") == 0)
            a.name.resize(a.name.size() - 3);
        a.location = glGetUniformLocation(program_, a.name.c_str());
        a.type = type;
        if (type == GL_SAMPLER_2D) {
            // Units count samplers only, from 0 in the order the driver lists them: a sampler, a
            // vec4 and another sampler give units 0 and 1. The value stays in the program, so
            // drawing only has to bind textures to those units.
            a.unit = units++;
            glUniform1i(a.location, a.unit);
        }
        uniforms_[a.name] = a.location;
        active_.push_back(std::move(a));
    }
    glUseProgram(0);
}

int ShaderProgram::Active::components() const {
    switch (type) {
        case GL_FLOAT:
            return 1;
        case GL_FLOAT_VEC2:
            return 2;
        case GL_FLOAT_VEC3:
            return 3;
        case GL_FLOAT_VEC4:
            return 4;
        // Samplers, matrices, integers and other types that are not plain floats or float vectors
        // report 0.
        default:
            return 0;
    }
}

int ShaderProgram::Uniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // Names without an active uniform, or asked for before a Build, give -1, which glUniform calls
    // silently ignore. The answer is cached as well, so the driver is asked once per name until
    // the next Build.
    int location = program_ ? glGetUniformLocation(program_, name.c_str()) : -1;
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace wl
