#include "platform/desktop/render/ShaderLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace wl {

namespace {

using json = nlohmann::json;

// An object member, or an empty object when it is missing or not an object.
const json& Section(const json& doc, const char* key) {
    static const json empty = json::object();
    auto it = doc.find(key);
    return it != doc.end() && it->is_object() ? *it : empty;
}

bool ReadState(const json& entry, ShaderLibrary::State& state, std::string& error) {
    state.queue = entry.value("queue", 2000);
    state.depthWrite = entry.value("depthWrite", true);
    state.colorWrite = entry.value("colorWrite", true);
    const std::string blend = entry.value("blend", std::string("none"));
    if (blend == "none")
        state.blend = ShaderLibrary::Blend::None;
    else if (blend == "alpha")
        state.blend = ShaderLibrary::Blend::Alpha;
    else if (blend == "additive")
        state.blend = ShaderLibrary::Blend::Additive;
    else {
        error = "unknown blend \"" + blend + "\"";
        return false;
    }
    return true;
}

bool Compile(const std::string& dir, const std::string& name, const json& entry, bool es,
             std::map<std::string, std::unique_ptr<ShaderLibrary::Shader>>& into,
             std::string& error) {
    auto shader = std::make_unique<ShaderLibrary::Shader>();
    shader->name = name;
    if (!entry.is_object() || !entry.contains("vertex") || !entry.contains("fragment") ||
        !entry["vertex"].is_string() || !entry["fragment"].is_string()) {
        error = dir + "/shaders.json: \"" + name + "\" needs a vertex and a fragment file";
        return false;
    }
    if (!ReadState(entry, shader->state, error)) {
        error = dir + "/shaders.json: \"" + name + "\": " + error;
        return false;
    }
    const std::string vertex = dir + "/" + entry["vertex"].get<std::string>();
    const std::string fragment = dir + "/" + entry["fragment"].get<std::string>();
    if (!shader->program.Load(vertex, fragment, es, error)) return false;
    into[name] = std::move(shader);
    return true;
}

}  // namespace

bool ShaderLibrary::Load(const std::string& dir, bool es, std::string& error) {
    const std::string table = dir + "/shaders.json";
    std::ifstream in(table);
    if (!in) {
        error = table + ": cannot be read";
        return false;
    }
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = table + ": not a JSON object";
        return false;
    }
    shaders_.clear();
    passes_.clear();
    defaults_.clear();
    try {
        for (auto& [name, value] : Section(doc, "defaults").items()) {
            Default d{name, {}};
            if (value.is_number())
                d.value.push_back(value.get<float>());
            else
                d.value = value.get<std::vector<float>>();
            if (d.value.size() != 1 && d.value.size() != 4) {
                error = table + ": default \"" + name + "\" must be one or four numbers";
                return false;
            }
            defaults_.push_back(std::move(d));
        }
    } catch (const json::exception&) {
        error = table + ": defaults must be numbers";
        return false;
    }
    for (auto& [name, entry] : Section(doc, "shaders").items())
        if (!Compile(dir, name, entry, es, shaders_, error)) return false;
    for (auto& [name, entry] : Section(doc, "passes").items())
        if (!Compile(dir, name, entry, es, passes_, error)) return false;
    return true;
}

const ShaderLibrary::Shader* ShaderLibrary::Find(const std::string& name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

const ShaderLibrary::Shader* ShaderLibrary::Pass(const std::string& name) const {
    auto it = passes_.find(name);
    return it == passes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ShaderLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [name, shader] : shaders_) out.push_back(name);
    return out;
}

}  // namespace wl
