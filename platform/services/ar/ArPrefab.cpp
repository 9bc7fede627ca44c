/*
 * Wraps the path in a one-entry scene array, runs it through the ordinary scene loader and moves
 * the first root to its new owner.
 */
#include "platform/services/ar/ArPrefab.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneLoader.h"

namespace wl {

GameObject* ArPrefab::Instantiate(const std::string& path, GameObject* parent) {
    nlohmann::json entry = nlohmann::json::object({{"prefab", path}});
    SceneLoader::Built built = SceneLoader::Build(nlohmann::json::array({entry}), "prefab " + path);
    // Errors alone do not stop it: a root built despite them is still used.
    for (const auto& e : built.errors) Log::Error("{0}", e);
    if (built.roots.empty()) return nullptr;
    if (parent) return parent->AddChild(std::move(built.roots.front()));
    Scene* scene = EngineCore::Current().scene();
    return scene ? scene->AddRoot(std::move(built.roots.front())) : nullptr;
}

}  // namespace wl
