/*
 * Turns JSON object trees into GameObjects in three passes: objects and components first, then
 * fields, then deferred references. Build walks the entries through BuildObject, which hands
 * prefab entries to BuildPrefab and the contents of other entries to Fill; both lead back to
 * BuildObject for nested entries. One BuildState goes through the whole recursion, holding the
 * queued fields, the prefab documents they point into and the object count. Problems are reported
 * to the SceneContext and cost only the entry or key concerned, so callers get whatever could be
 * built together with the error list.
 */
#include "platform/engine/core/SceneLoader.h"

#include <fstream>
#include <sstream>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/AssetSource.h"
#include "platform/engine/core/PrefabOverrides.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Transform.h"

namespace wl {
namespace {

// Keeps a reference to the caller's root list, so lookups see the roots added so far and the list
// must outlive the context.
class BuildContext : public SceneContext {
public:
    BuildContext(std::string source, const std::vector<std::unique_ptr<GameObject>>& roots)
        : SceneContext(std::move(source)), roots_(roots) {}
    GameObject* ResolveObject(const std::string& ref) const override {
        // Inactive objects are found too.
        return Scene::FindIn(roots_, ref, false);
    }

private:
    const std::vector<std::unique_ptr<GameObject>>& roots_;
};

// Both pointers are borrowed: the object tree owns the component, and the fields lie in the input
// JSON or in a document held by BuildState::prefabs. BuildObject has no failure return after Fill,
// so a queued component is not dropped with its object.
struct PendingFields {
    Component* component;
    const nlohmann::json* fields;
};

void SetFields(Component& c, const nlohmann::json& fields, SceneContext& ctx) {
    if (!fields.is_object()) {
        ctx.Error(std::string(c.TypeName()) + ": fields must be an object");
        return;
    }
    // nlohmann::json keeps object keys sorted, so fields are set in key order, not in the order of
    // the file.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        Registry::Instance().SetField(c, it.key(), it.value(), ctx);
}

// What one build carries along. Prefab documents stay alive while their fields are pending.
struct BuildState {
    SceneContext& ctx;
    bool strict = false;
    std::vector<PendingFields> pending;
    // Held by pointer so that growth of the vector does not move a document that pending fields
    // point into.
    std::vector<std::unique_ptr<nlohmann::json>> prefabs;
    size_t objects = 0;
};

std::unique_ptr<GameObject> BuildObject(const nlohmann::json& j, BuildState& b, int depth,
                                        int prefabDepth);

// {"prefab": "Panels/QuitPanel", "name": ..., "active": ..., "rect": ..., "overrides": ...}: the
// object tree of assets/prefabs/Panels/QuitPanel.json, with the given keys replacing the prefab's
// own and the overrides changing objects inside it.
std::unique_ptr<GameObject> BuildPrefab(const nlohmann::json& j, BuildState& b, int depth,
                                        int prefabDepth) {
    std::string path = j["prefab"].is_string() ? j["prefab"].get<std::string>() : "";
    // A reference that is not a string has become an empty path and fails here as well. Depths 0
    // to 8 pass, so a prefab that contains itself is read nine times and the tenth reference is
    // refused.
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/' || prefabDepth > 8) {
        b.ctx.Error("bad prefab reference " + j["prefab"].dump());
        return nullptr;
    }
    auto read = SceneLoader::ReadFile(AssetPaths::PathOf("prefabs/" + path + ".json"));
    if (!read) {
        b.ctx.Error("prefab '" + path + "': " + read.error());
        return nullptr;
    }
    auto doc = std::make_unique<nlohmann::json>(std::move(read).value());
    // Each key replaces the prefab's value whole: a "rect" with one field drops the other rect
    // fields of the prefab. "components" or "children" beside "prefab" are not copied.
    for (const char* key : {"name", "active", "rect", "transform"})
        if (j.contains(key)) (*doc)[key] = j[key];
    if (j.contains("overrides")) PrefabOverrides::Apply(*doc, j["overrides"], path, b.ctx);
    // Stored before building, because BuildObject queues pointers into the document.
    b.prefabs.push_back(std::move(doc));
    // The prefab's root stands in the entry's place, so the nesting depth stays the same and only
    // prefabDepth grows.
    return BuildObject(*b.prefabs.back(), b, depth, prefabDepth + 1);
}

// Keys of an object entry and of a component entry.
constexpr std::string_view kObjectKeys[] = {"name",       "active",   "rect", "transform",
                                            "components", "children", "gltf"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled", "fields"};

// Needs j to be an object, which the callers check beforehand. An unknown key is only reported;
// the entry is still built.
template <size_t N>
void CheckKeys(const nlohmann::json& j, const std::string_view (&known)[N], const std::string& what,
               SceneContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool found = false;
        for (std::string_view k : known) found = found || k == it.key();
        if (!found) ctx.Error(what + ": unknown key '" + it.key() + "'");
    }
}

// The text or flag at key; a missing key gives the fallback, one of another type an error too.
std::string TextAt(const nlohmann::json& j, const char* key, const char* fallback,
                   const std::string& what, SceneContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    ctx.Error(what + ": \"" + key + "\" must be a text");
    return fallback;
}

// True is the answer both for a missing key and for a value of the wrong type.
bool FlagAt(const nlohmann::json& j, const char* key, const std::string& what, SceneContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_boolean()) return it->get<bool>();
    ctx.Error(what + ": \"" + key + "\" must be true or false");
    return true;
}

// The result points into j and is null for a missing key, which is no error, as well as for a
// value of the wrong type, which is.
const nlohmann::json* ArrayAt(const nlohmann::json& j, const char* key, const std::string& what,
                              SceneContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (it->is_array()) return &*it;
    ctx.Error(what + ": \"" + key + "\" must be an array");
    return nullptr;
}

void BuildComponent(const nlohmann::json& cj, GameObject& go, const std::string& what,
                    BuildState& b) {
    if (!cj.is_object()) {
        b.ctx.Error(what + ": a component entry must be a JSON object");
        return;
    }
    if (b.strict) CheckKeys(cj, kComponentKeys, what + ": a component", b.ctx);
    std::string type = TextAt(cj, "type", "", what + ": a component", b.ctx);
    std::string error;
    auto comp = Registry::Instance().Create(type, error);
    if (!comp) {
        b.ctx.Error(what + ": " + error);
        return;
    }
    // Set before AddComponent, so the component joins the object with its flag already in place.
    comp->set_enabled(FlagAt(cj, "enabled", what + ": " + type, b.ctx));
    Component* raw = go.AddComponent(std::move(comp));
    // Only queued: fields wait until the whole tree exists.
    if (cj.contains("fields")) b.pending.push_back({raw, &cj["fields"]});
}

// Outside content must not reach the end of the stack or of memory.
bool WithinLimits(BuildState& b, int depth) {
    // Depth 64 still passes and 65 is refused, before it is counted as an object.
    if (depth > SceneLoader::kMaxDepth) {
        b.ctx.Error("objects nest deeper than " + std::to_string(SceneLoader::kMaxDepth));
        return false;
    }
    if (++b.objects > SceneLoader::kMaxObjects) {
        // Object 20001 reports the error; the ones after it are refused silently, so a huge file
        // does not flood the error list.
        if (b.objects == SceneLoader::kMaxObjects + 1)
            b.ctx.Error("more than " + std::to_string(SceneLoader::kMaxObjects) + " objects");
        return false;
    }
    return true;
}

// What an entry says about go beyond its name: activity, transform, components, children.
// Below a model's tree (inModel), a child entry that names an object the model made adds to
// that object instead of making another.
void Fill(GameObject& go, const nlohmann::json& j, BuildState& b, int depth, int prefabDepth,
          bool inModel) {
    const std::string what = "object '" + go.name + "'";
    if (b.strict) CheckKeys(j, kObjectKeys, what, b.ctx);
    go.SetActive(FlagAt(j, "active", what, b.ctx));
    // "rect" wins when both keys are given. Queued before the components, so an object's transform
    // fields are set ahead of its components' fields.
    if (j.contains("rect"))
        b.pending.push_back({go.transform(), &j["rect"]});
    else if (j.contains("transform"))
        b.pending.push_back({go.transform(), &j["transform"]});
    if (const nlohmann::json* components = ArrayAt(j, "components", what, b.ctx))
        for (const auto& cj : *components) BuildComponent(cj, go, what, b);
    const nlohmann::json* children = ArrayAt(j, "children", what, b.ctx);
    if (!children) return;
    for (const auto& ch : *children) {
        GameObject* made = nullptr;
        if (inModel && ch.is_object() && !ch.contains("gltf") && !ch.contains("prefab") &&
            ch.contains("name") && ch["name"].is_string())
            made = go.Find(ch["name"].get<std::string>());
        // Only a direct child counts as the same object; a match further down leads to a new
        // child. For a model with a child "Body", the entry {"name": "Body", "components": [...]}
        // adds its components to that child.
        if (made && made->parent() == &go) {
            // Objects of the model that an entry adds to count towards the limits like new ones,
            // and their own children are matched the same way.
            if (WithinLimits(b, depth + 1)) Fill(*made, ch, b, depth + 1, prefabDepth, true);
        } else if (auto child = BuildObject(ch, b, depth + 1, prefabDepth)) {
            go.AddChild(std::move(child));
        }
    }
}

// Null means the entry was refused and the error reported or already known; callers skip it and go
// on with its siblings.
std::unique_ptr<GameObject> BuildObject(const nlohmann::json& j, BuildState& b, int depth,
                                        int prefabDepth) {
    if (!j.is_object()) {
        b.ctx.Error("an object entry must be a JSON object");
        return nullptr;
    }
    if (!WithinLimits(b, depth)) return nullptr;
    if (j.contains("prefab")) {
        if (!b.strict) return BuildPrefab(j, b, depth, prefabDepth);
        b.ctx.Error("built-in prefabs cannot be used here");
        return nullptr;
    }
    std::string name = TextAt(j, "name", "GameObject", "an object", b.ctx);
    std::unique_ptr<GameObject> go;
    bool model = j.contains("gltf");
    if (model) {
        // A model's object tree in this entry's place, named and added to as the entry says.
        const std::string file = TextAt(j, "gltf", "", "object '" + name + "'", b.ctx);
        // This text stands when the context has no asset source; BuildModel is handed the same
        // string for its own reason.
        std::string error = "glTF models are placed only from bundles";
        if (AssetSource* assets = b.ctx.assets()) go = assets->BuildModel(file, error);
        if (!go) {
            b.ctx.Error("object '" + name + "': " + error);
            return nullptr;
        }
        // Without the key the model's root keeps its own name rather than taking the "GameObject"
        // fallback.
        if (j.contains("name")) go->name = name;
        if (j.contains("rect")) b.ctx.Error("object '" + go->name + "': a model has no \"rect\"");
    } else {
        go = std::make_unique<GameObject>(name, j.contains("rect"));
    }
    Fill(*go, j, b, depth, prefabDepth, model);
    return go;
}

}  // namespace

SceneLoader::Built SceneLoader::Build(const nlohmann::json& objects, const std::string& source) {
    return Build(objects, source, Options{});
}

SceneLoader::Built SceneLoader::Build(const nlohmann::json& objects, const std::string& source,
                                      const Options& options) {
    Built result;
    BuildContext ctx(source, result.roots);
    ctx.set_assets(options.assets);
    ctx.set_quiet(options.quiet);
    if (!objects.is_array()) {
        ctx.Error("\"objects\" must be an array");
        result.errors = ctx.errors();
        return result;
    }
    BuildState state{ctx, options.strict, {}, {}, 0};
    // A refused root is left out and the others still load.
    for (const auto& j : objects)
        if (auto go = BuildObject(j, state, 0, 0)) result.roots.push_back(std::move(go));
    // Fields after every object exists, references after every field.
    for (auto& p : state.pending) SetFields(*p.component, *p.fields, ctx);
    ctx.RunDeferred();
    // Copied last, because field setters and deferred work report errors too.
    result.errors = ctx.errors();
    return result;
}

Result<nlohmann::json> SceneLoader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure("cannot open " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    // The false turns exceptions off: malformed text gives a discarded value, tested below.
    nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
    if (doc.is_discarded()) return Failure(path + " is not valid JSON");
    return doc;
}

}  // namespace wl
