#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Result.h"

namespace wl {
class AssetSource;
}

namespace wl {

// Builds objects from their JSON form (scene files and story models share it):
//   {"name": "Panel", "active": true, "rect": {...RectTransform fields...} | "transform": {...},
//    "components": [{"type": "Image", "enabled": true, "fields": {...}}], "children": [...]}
// An entry {"prefab": "Panels/X", ...} builds assets/prefabs/Panels/X.json in its place; its
// "name", "active", "rect" and "transform" may be given to replace the prefab's, and
// "overrides" changes objects inside it (see PrefabOverrides). In a bundle, an entry
// {"gltf": "media/shark.gltf", ...} places the model's own object tree (AssetSource::BuildModel):
// its "name" and "transform" replace the model root's, its components are added to the root, and
// a child entry that names a node the model made adds to that node instead of making another.
// Unknown classes and fields are errors that name them; the rest of the tree still loads.
// Keys of the wrong type are errors too, and a tree deeper than kMaxDepth or larger than
// kMaxObjects stops there.
class SceneLoader {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxObjects = 20000;

    struct Built {
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<std::string> errors;
    };
    struct Options {
        // Resource fields look here first (a bundle's own assets).
        AssetSource* assets = nullptr;
        // For content from outside (bundles): a key the format does not know is an error, and
        // built-in prefabs are not reached.
        bool strict = false;
        // Errors are only returned, not logged.
        bool quiet = false;
    };
    // source names the file in error messages.
    static Built Build(const nlohmann::json& objects, const std::string& source);
    static Built Build(const nlohmann::json& objects, const std::string& source,
                       const Options& options);
    // The file's JSON, or why it has none ("cannot open <path>", "<path> is not valid JSON").
    static Result<nlohmann::json> ReadFile(const std::string& path);
};

}  // namespace wl
