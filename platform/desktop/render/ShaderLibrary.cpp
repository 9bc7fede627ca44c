/*
 * Finds the fragment shaders below a folder, pairs each with a vertex stage, reads the defaults
 * from both sources and builds the programs. Load does all of this and stops at the first failure,
 * leaving the message in error; Find and names then only read the map it filled. Building needs a
 * current OpenGL context.
 */
#include "platform/desktop/render/ShaderLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace wl {

namespace fs = std::filesystem;

namespace {

bool ReadText(const fs::path& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

}  // namespace

bool ShaderLibrary::Defaults(const std::string& source, const std::string& file,
                             std::vector<Default>& out, std::string& error) {
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const size_t mark = line.find("// default");
        // Only lines that begin with "uniform " count, so an indented or commented-out declaration
        // gives no default.
        if (mark == std::string::npos || line.rfind("uniform ", 0) != 0) continue;
        std::istringstream decl(line.substr(0, mark));
        std::string keyword, type, name;
        decl >> keyword >> type >> name;
        if (!name.empty() && name.back() == ';') name.pop_back();
        // The 10 is the length of "// default". For "uniform vec4 _Color;  // default 1 1 1 1" the
        // name is read as "_Color;", loses its semicolon, and the rest yields four ones.
        std::istringstream numbers(line.substr(mark + 10));
        Default d{name, {}};
        // Reading stops at the first word that is not a number, so a remark may follow the values.
        for (float v; numbers >> v;) d.value.push_back(v);
        if (name.empty() || d.value.empty() || d.value.size() > 4) {
            error = file + ":" + std::to_string(number) + ": a default needs 1 to 4 numbers";
            return false;
        }
        out.push_back(std::move(d));
    }
    return true;
}

bool ShaderLibrary::Load(const std::string& dir, bool es, std::string& error) {
    // Pointers handed out by Find end here, even if the load then fails.
    shaders_.clear();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + ": no shader folder";
        return false;
    }
    std::vector<fs::path> fragments;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".frag")
            fragments.push_back(entry.path());
    // Directory order is unspecified; sorting makes the build order, and so the first error
    // reported, the same on each run.
    std::sort(fragments.begin(), fragments.end());
    const fs::path skinnedVertex = fs::path(dir) / kSkinnedVertex;
    std::string skinnedSource;
    const bool skinning = fs::exists(skinnedVertex, ec);
    if (skinning && !ReadText(skinnedVertex, skinnedSource, error)) return false;
    for (const fs::path& fragment : fragments) {
        fs::path vertex = fragment;
        vertex.replace_extension(".vert");
        const bool shared = !fs::exists(vertex, ec);
        if (shared) vertex = fs::path(dir) / kSharedVertex;
        std::string vertexSource, fragmentSource;
        if (!ReadText(vertex, vertexSource, error) || !ReadText(fragment, fragmentSource, error))
            return false;
        auto shader = std::make_unique<Shader>();
        // generic_string gives forward slashes on every platform, so names do not depend on the
        // system.
        shader->name = fs::relative(fragment, dir, ec).replace_extension().generic_string();
        // Both stages append to one list, the vertex stage's defaults first. The chain ends at the
        // first failure, so error holds that one's message.
        if (!Defaults(vertexSource, vertex.string(), shader->defaults, error) ||
            !Defaults(fragmentSource, fragment.string(), shader->defaults, error) ||
            !shader->program.Build(vertex.string(), std::move(vertexSource), fragment.string(),
                                   fragmentSource, es, error))
            return false;
        // The first Build took a copy of the fragment source because it is needed again here; this
        // is its last use, so it can be moved.
        if (shared && skinning) {
            shader->skinned = std::make_unique<ShaderProgram>();
            if (!shader->skinned->Build(skinnedVertex.string(), skinnedSource, fragment.string(),
                                        std::move(fragmentSource), es, error))
                return false;
        }
        shaders_[shader->name] = std::move(shader);
    }
    if (shaders_.empty()) {
        error = dir + ": no shaders";
        return false;
    }
    return true;
}

const ShaderLibrary::Shader* ShaderLibrary::Find(const std::string& name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

// Sorted by name, as the map keeps them.
std::vector<std::string> ShaderLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [name, shader] : shaders_) out.push_back(name);
    return out;
}

}  // namespace wl
