#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Scene.h"

namespace wl {

class EngineCore;

// Loads scenes by name from assets/scenes/<Name>.json; a load replaces the active scene at
// the end of a frame.
class SceneManager {
public:
    explicit SceneManager(EngineCore& engine) : engine_(engine) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    Scene* active() const { return active_.get(); }
    std::string activeName() const { return active_ ? active_->name() : std::string(); }

    // Replaces the scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Reads the scene over the next frames; progress stops at 0.9 until allowSceneActivation.
    AsyncOperationPtr LoadSceneAsync(const std::string& name);
    static bool Exists(const std::string& name);
    static std::string PathOf(const std::string& name);

    // Frame loop: advances a background load and performs a due switch.
    void Tick();
    // Builds and activates a scene from JSON now (tests, and the switch itself).
    Scene* Activate(const std::string& name, const nlohmann::json& doc);
    void Unload();

    Event<const std::string&> sceneLoaded;

private:
    struct Pending {
        std::string name;
        nlohmann::json doc;
        int stage = 0;
        std::shared_ptr<AsyncOperation> op;  // null for an immediate load
    };
    bool ReadScene(const std::string& name, nlohmann::json& doc);
    EngineCore& engine_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Pending> pending_;
};

}  // namespace wl
