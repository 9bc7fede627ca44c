#pragma once
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Scene.h"

namespace wl {

// The first component of type T on an active object of the current engine's scene, depth
// first in hierarchy order; null when there is none.
template <class T>
T* FindObjectOfType() {
    Scene* scene = EngineCore::Current().scene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace wl
