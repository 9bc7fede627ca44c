/*
 * Edits a prefab's JSON tree in place before objects are made from it, following a map from object
 * paths to changes. Apply finds the object for each path, then treats each key of the change as
 * the active flag, a layout block or a component type. A mistake is reported to the context and
 * skipped, so changes already made stay and later ones still apply.
 */
#include "platform/engine/core/PrefabOverrides.h"

#include <string>

namespace wl {
namespace {

// The object at "A/B/C" below root in the document, or nullptr.
nlohmann::json* Descendant(nlohmann::json& root, const std::string& path) {
    nlohmann::json* at = &root;
    // The bound includes path.size() so that an empty last name is seen and refused: "" and "A/"
    // find nothing. For "A/B" start goes 0, 2, 4 and the loop ends after B.
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string name = path.substr(start, slash - start);
        start = slash + 1;
        if (name.empty() || !at->contains("children") || !(*at)["children"].is_array())
            return nullptr;
        nlohmann::json* next = nullptr;
        // Among children of the same name the first one wins, so later namesakes cannot be reached
        // by a path.
        for (auto& child : (*at)["children"]) {
            if (child.is_object() && child.value("name", std::string()) == name) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Null when the object has no component array or none of that type. The caller reports it.
nlohmann::json* FirstComponent(nlohmann::json& object, const std::string& type) {
    if (!object.contains("components") || !object["components"].is_array()) return nullptr;
    for (auto& c : object["components"])
        if (c.is_object() && c.value("type", std::string()) == type) return &c;
    return nullptr;
}

}  // namespace

void PrefabOverrides::Apply(nlohmann::json& root, const nlohmann::json& overrides,
                            const std::string& prefab, SceneContext& ctx) {
    const std::string where = "prefab '" + prefab + "': ";
    if (!overrides.is_object()) {
        ctx.Error(where + "overrides must be an object");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& path = it.key();
        nlohmann::json* object = path == "." ? &root : Descendant(root, path);
        // An object that is itself a prefab entry keeps its own overrides.
        if (!object || object->contains("prefab")) {
            ctx.Error(where + "no object '" + path + "' to override");
            continue;
        }
        if (!it.value().is_object()) {
            ctx.Error(where + "the override of '" + path + "' must be an object");
            continue;
        }
        // Merge patch removes a key whose patch value is null: {"a": 1, "b": 2} patched with {"b":
        // null} leaves {"a": 1}. "active" is assigned outright and may be new to the object, and a
        // component without "fields" gets them here.
        for (auto change = it.value().begin(); change != it.value().end(); ++change) {
            const std::string& key = change.key();
            if (key == "active") {
                (*object)[key] = change.value();
            } else if (key == "rect" || key == "transform") {
                // Giving a plain object a rect would turn it into a UI object.
                if (object->contains(key)) (*object)[key].merge_patch(change.value());
                else ctx.Error(where + "'" + path + "' has no " + key);
            } else if (nlohmann::json* component = FirstComponent(*object, key)) {
                (*component)["fields"].merge_patch(change.value());
            } else {
                ctx.Error(where + "'" + path + "' has no component " + key);
            }
        }
    }
}

}  // namespace wl
