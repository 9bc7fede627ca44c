#include "platform/engine/core/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/PrefabOverrides.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace wl {
namespace {

class BuildContext : public SceneContext {
public:
    BuildContext(std::string source, const std::vector<std::unique_ptr<GameObject>>& roots)
        : SceneContext(std::move(source)), roots_(roots) {}
    GameObject* ResolveObject(const std::string& ref) const override {
        return Scene::FindIn(roots_, ref, false);
    }

private:
    const std::vector<std::unique_ptr<GameObject>>& roots_;
};

struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
};

void SetFields(Component& c, const nlohmann::json& fields, SceneContext& ctx) {
    if (!fields.is_object()) {
        ctx.Error(std::string(c.TypeName()) + ": fields must be an object");
        return;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it)
        Registry::Instance().SetField(c, it.key(), it.value(), ctx);
}

// Prefab documents stay alive while their fields are pending.
using PrefabStore = std::vector<std::unique_ptr<nlohmann::json>>;

std::unique_ptr<GameObject> BuildObject(const nlohmann::json& j, SceneContext& ctx,
                                        std::vector<PendingFields>& pending, PrefabStore& prefabs,
                                        int depth);

// {"prefab": "Panels/QuitPanel", "name": ..., "active": ..., "rect": ..., "overrides": ...}: the
// object tree of assets/prefabs/Panels/QuitPanel.json, with the given keys replacing the prefab's
// own and the overrides changing objects inside it.
std::unique_ptr<GameObject> BuildPrefab(const nlohmann::json& j, SceneContext& ctx,
                                        std::vector<PendingFields>& pending, PrefabStore& prefabs,
                                        int depth) {
    std::string path = j["prefab"].is_string() ? j["prefab"].get<std::string>() : "";
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/' || depth > 8) {
        ctx.Error("bad prefab reference " + j["prefab"].dump());
        return nullptr;
    }
    auto read = SceneLoader::ReadFile(AssetPaths::PathOf("prefabs/" + path + ".json"));
    if (!read) {
        ctx.Error("prefab '" + path + "': " + read.error());
        return nullptr;
    }
    auto doc = std::make_unique<nlohmann::json>(std::move(read).value());
    for (const char* key : {"name", "active", "rect", "transform"})
        if (j.contains(key)) (*doc)[key] = j[key];
    if (j.contains("overrides")) PrefabOverrides::Apply(*doc, j["overrides"], path, ctx);
    prefabs.push_back(std::move(doc));
    return BuildObject(*prefabs.back(), ctx, pending, prefabs, depth + 1);
}

std::unique_ptr<GameObject> BuildObject(const nlohmann::json& j, SceneContext& ctx,
                                        std::vector<PendingFields>& pending, PrefabStore& prefabs,
                                        int depth) {
    if (!j.is_object()) {
        ctx.Error("an object entry must be a JSON object");
        return nullptr;
    }
    if (j.contains("prefab")) return BuildPrefab(j, ctx, pending, prefabs, depth);
    bool rect = j.contains("rect");
    auto go = std::make_unique<GameObject>(j.value("name", std::string("GameObject")), rect);
    go->SetActive(j.value("active", true));
    if (rect) pending.push_back({go->transform(), &j["rect"]});
    else if (j.contains("transform")) pending.push_back({go->transform(), &j["transform"]});
    if (j.contains("components")) {
        for (const auto& cj : j["components"]) {
            std::string type = cj.value("type", "");
            std::string error;
            auto comp = Registry::Instance().Create(type, error);
            if (!comp) {
                ctx.Error("object '" + go->name + "': " + error);
                continue;
            }
            comp->set_enabled(cj.value("enabled", true));
            Component* raw = go->AddComponent(std::move(comp));
            if (cj.contains("fields")) pending.push_back({raw, &cj["fields"]});
        }
    }
    if (j.contains("children")) {
        for (const auto& ch : j["children"])
            if (auto child = BuildObject(ch, ctx, pending, prefabs, depth))
                go->AddChild(std::move(child));
    }
    return go;
}

}  // namespace

SceneLoader::Built SceneLoader::Build(const nlohmann::json& objects, const std::string& source) {
    Built result;
    BuildContext ctx(source, result.roots);
    if (!objects.is_array()) {
        ctx.Error("\"objects\" must be an array");
        result.errors = ctx.errors();
        return result;
    }
    std::vector<PendingFields> pending;
    PrefabStore prefabs;
    for (const auto& j : objects)
        if (auto go = BuildObject(j, ctx, pending, prefabs, 0)) result.roots.push_back(std::move(go));
    // Fields after every object exists, references after every field.
    for (auto& p : pending) SetFields(*p.component, *p.fields, ctx);
    ctx.RunDeferred();
    result.errors = ctx.errors();
    return result;
}

Result<nlohmann::json> SceneLoader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot open " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded()) return Failure(path + " is not valid JSON");
    return doc;
}

}  // namespace wl
