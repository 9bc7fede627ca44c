#pragma once
#include <string>

namespace wl {

class GameObject;

// Makes the object tree of a prefab (assets/prefabs/<path>.json) at run time, as a scene entry
// {"prefab": path} would, under parent (null: a root of the active scene). Problems are logged
// naming the prefab; null when nothing could be built.
class ArPrefab {
public:
    static GameObject* Instantiate(const std::string& path, GameObject* parent);
};

}  // namespace wl
