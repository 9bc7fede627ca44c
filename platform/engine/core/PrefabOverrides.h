#pragma once
#include <nlohmann/json.hpp>

#include <string>

#include "platform/engine/core/SceneContext.h"

namespace wl {

// What a prefab entry changes inside the prefab's tree, so that scenes share one prefab and
// differ only where they must:
//   {"prefab": "X", "overrides": {"Dialog/OnOK": {"rect": {"sizeDelta": [200, 80]},
//                                                 "Text": {"fontSize": 40}}}}
// A key is the path of an object below the prefab's root (child names joined by "/"), or "." for
// the root itself: that is how a scene wires a shared prefab to its own objects. In its
// value "active" replaces the object's flag, "rect" and "transform" are merged into the
// object's, and any other key names a component type whose fields are merged into those of the
// object's first component of that type. Merging is a JSON merge patch: objects merge key by
// key, anything else (numbers, texts, arrays) replaces.
class PrefabOverrides {
public:
    // Changes root (the document of prefab) in place. A path or component that is not there is
    // an error naming it; the other overrides still apply.
    static void Apply(nlohmann::json& root, const nlohmann::json& overrides,
                      const std::string& prefab, SceneContext& ctx);
};

}  // namespace wl
