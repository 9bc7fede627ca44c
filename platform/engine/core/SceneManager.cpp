/*
 * Switches scenes in two steps: a load request fills the single pending_ slot, and Tick later
 * carries it out through Activate. An immediate load reads its file at the request, while a
 * background load moves through stages 0, 1 and 2 over several ticks. A newer request replaces the
 * one still waiting.
 */
#include "platform/engine/core/SceneManager.h"

#include <sys/stat.h>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/FailIf.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneLoader.h"

namespace wl {

std::string SceneManager::PathOf(const std::string& name) {
    return AssetPaths::PathOf("scenes/" + name + ".json");
}

bool SceneManager::Exists(const std::string& name) {
    // A name is a plain file name: separators and ".." are refused before the disk is touched.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return false;
    struct stat st {};
    return ::stat(PathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SceneManager::ReadScene(const std::string& name, nlohmann::json& doc) {
    WL_FAIL_IF(!Exists(name), false, "Scene '{0}' couldn't be loaded: it is not in assets/scenes",
               name);
    auto read = SceneLoader::ReadFile(PathOf(name));
    WL_FAIL_IF(!read, false, "Scene '{0}' couldn't be loaded: {1}", name, read.error());
    doc = std::move(read).value();
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    nlohmann::json doc;
    // A failed read returns before pending_ is touched, so an earlier request stays due.
    if (!ReadScene(name, doc)) return;
    pending_ = std::make_unique<Pending>();
    pending_->name = name;
    pending_->doc = std::move(doc);
    // The document is already read, so the next Tick goes straight to the switch.
    pending_->stage = 2;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    WL_FAIL_IF(!Exists(name), nullptr,
               "Scene '{0}' couldn't be loaded: it is not in assets/scenes", name);
    pending_ = std::make_unique<Pending>();
    pending_->name = name;
    pending_->op = op;
    return op;
}

// For a background load the first call sets progress 0.3, the second reads the file and sets 0.9,
// and the third is the earliest that can switch.
void SceneManager::Tick() {
    if (!pending_) return;
    Pending& p = *pending_;
    if (p.op) {
        // Spread over frames so progress is visible and a run stays repeatable.
        if (p.stage == 0) {
            p.stage = 1;
            p.op->progress = 0.3f;
            return;
        }
        if (p.stage == 1) {
            if (!ReadScene(p.name, p.doc)) {
                pending_.reset();
                return;
            }
            p.stage = 2;
            p.op->progress = 0.9f;
            return;
        }
        if (!p.op->allowSceneActivation) return;
    }
    // Taken out before Activate, because a sceneLoaded handler may request another load; that
    // request fills the empty slot, while this name and document stay alive.
    auto taken = std::move(pending_);
    Activate(taken->name, taken->doc);
    if (taken->op) taken->op->Finish();
}

void SceneManager::Unload() {
    // Runs while active_ is still set, so active() gives the old scene during its destruction.
    if (active_) active_->DestroyAll();
    active_.reset();
}

Scene* SceneManager::Activate(const std::string& name, const nlohmann::json& doc) {
    Unload();
    active_ = std::make_unique<Scene>(name, engine_);
    auto built = SceneLoader::Build(doc.is_object() && doc.contains("objects") ? doc["objects"]
                                                                                 : doc,
                                    "scene " + name);
    // Roots join only after Build has set fields and references, so activation meets complete
    // objects.
    for (auto& root : built.roots) active_->AddRoot(std::move(root));
    Log::Info("Scene loaded: {0}", name);
    sceneLoaded.Raise(name);
    return active_.get();
}

}  // namespace wl
