/*
 * Builds trees of game objects from parsed JSON in three passes: objects and components are
 * created, then their collected fields are set, then the context's deferred work runs. Errors
 * gather in the context, and an entry that is not an object is skipped while the rest is still
 * built. The result owns the roots and carries the errors, so a caller has to look at both.
 * ReadFile is the separate step from a file to JSON.
 */
#include "platform/engine/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Registry.h"
#include "platform/engine/Transform.h"

namespace wl {
namespace {

class BuildContext : public SceneContext {
public:
    BuildContext(std::string source, const std::vector<std::unique_ptr<GameObject>>& roots)
        : SceneContext(std::move(source)), roots_(roots) {}
    // A plain name is searched through each root in turn. For Menu/Panel/Ok the root must be named
    // Menu and Panel/Ok is looked up under it. The first hit wins, and no hit gives null.
    GameObject* ResolveObject(const std::string& ref) const override {
        size_t slash = ref.find('/');
        for (auto& r : roots_) {
            if (slash == std::string::npos) {
                if (auto* f = r->FindDeep(ref)) return f;
            } else if (r->name == ref.substr(0, slash)) {
                if (auto* f = r->Find(ref.substr(slash + 1))) return f;
            }
        }
        return nullptr;
    }

private:
    // Refers to the list that Build is still filling, so lookups made after the first pass see
    // every root.
    const std::vector<std::unique_ptr<GameObject>>& roots_;
};

// Both pointers are borrowed: the JSON has to stay unchanged until the fields are set, and the
// component belongs to its object, which keeps its address when ownership moves.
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

std::unique_ptr<GameObject> BuildObject(const nlohmann::json& j, SceneContext& ctx,
                                        std::vector<PendingFields>& pending) {
    if (!j.is_object()) {
        ctx.Error("an object entry must be a JSON object");
        return nullptr;
    }
    bool rect = j.contains("rect");
    auto go = std::make_unique<GameObject>(j.value("name", std::string("GameObject")), rect);
    go->SetActive(j.value("active", true));
    // rect wins if both keys are present; it has also decided the kind of transform above.
    if (rect) pending.push_back({go->transform(), &j["rect"]});
    else if (j.contains("transform")) pending.push_back({go->transform(), &j["transform"]});
    if (j.contains("components")) {
        for (const auto& cj : j["components"]) {
            std::string type = cj.value("type", "");
            std::string error;
            auto comp = Registry::Instance().Create(type, error);
            if (!comp) {
                // A failed creation costs only this component; the object and its children are
                // kept.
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
            if (auto child = BuildObject(ch, ctx, pending)) go->AddChild(std::move(child));
    }
    return go;
}

}  // namespace

SceneLoader::Result SceneLoader::Build(const nlohmann::json& objects, const std::string& source) {
    Result result;
    BuildContext ctx(source, result.roots);
    if (!objects.is_array()) {
        ctx.Error("\"objects\" must be an array");
        result.errors = ctx.errors();
        return result;
    }
    std::vector<PendingFields> pending;
    for (const auto& j : objects)
        if (auto go = BuildObject(j, ctx, pending)) result.roots.push_back(std::move(go));
    // Fields after every object exists, references after every field.
    for (auto& p : pending) SetFields(*p.component, *p.fields, ctx);
    ctx.RunDeferred();
    result.errors = ctx.errors();
    return result;
}

bool SceneLoader::ReadFile(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value instead.
    out = nlohmann::json::parse(ss.str(), nullptr, false);
    if (out.is_discarded()) {
        error = path + " is not valid JSON";
        return false;
    }
    return true;
}

}  // namespace wl
