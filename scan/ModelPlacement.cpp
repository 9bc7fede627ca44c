/*
 * Replaces the story model under the panel's modelRoot. CreateModel is a coroutine: it clears the
 * old model and bundle, suspends while the new bundle loads, reports the outcome, then
 * instantiates and poses the model. ConnectEvents ties the model's scripts to the panel and
 * settles the size factor, and FacingYaw supplies the turn. Bundle, asset and instance are stored
 * in the panel, which is held by reference across the wait and so must outlive the routine.
 */
#include "scan/ModelPlacement.h"

#include <cmath>
#include <vector>

#include "dialogue/DialogueBase.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/Camera.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "scan/MainPanel.h"
#include "scenes/ContentBase.h"
#include "scenes/MoiveBase.h"

namespace wl {

namespace {

constexpr float kPi = 3.14159265358979f;

// Pointers are gathered before the first Destroy, so the walk does not depend on the child list
// staying unchanged.
void DestroyChildren(GameObject* root) {
    if (!root) return;
    std::vector<GameObject*> children;
    for (const auto& child : root->children()) children.push_back(child.get());
    for (GameObject* child : children) Destroy(child);
}

}  // namespace

// The first kind of script found decides, with ContentBase ahead of the others; its own dialogue
// and movie are hooked and the scale passes through unclamped. The callbacks hold a Handle, so an
// event raised after the panel is gone does nothing.
float ModelPlacement::ConnectEvents(MainPanel* panel, GameObject& model, float scale) {
    Handle<MainPanel> self(panel);
    auto completed = [self] {
        if (MainPanel* p = self.Get()) p->Word_CompletedEvent();
    };
    if (auto* content = model.GetComponentInChildren<ContentBase>()) {
        if (DialogueBase* dialogue = content->dialogueBase.Get()) dialogue->onBaseEndEvent += completed;
        if (MoiveBase* movie = content->moiveBase.Get()) movie->onBaseEndEvent += completed;
        content->closeAcion += [self] {
            if (MainPanel* p = self.Get()) p->OnClose();
        };
        return scale;
    }
    if (auto* dialogue = model.GetComponentInChildren<DialogueBase>()) {
        dialogue->onBaseEndEvent += completed;
        // Without bAutoScale the plane's size is ignored. Otherwise it is clamped: with limits 0.5
        // and 2, a scale of 3 gives 2.
        if (!dialogue->bAutoScale) return 1;
        if (scale > dialogue->maxScale) scale = dialogue->maxScale;
        if (scale < dialogue->minScale) scale = dialogue->minScale;
        return scale;
    }
    if (auto* movie = model.GetComponentInChildren<MoiveBase>()) movie->onBaseEndEvent += completed;
    return scale;
}

float ModelPlacement::FacingYaw(Vector3 pos, Vector3 eye) {
    const float dx = eye.x - pos.x;
    const float dz = eye.z - pos.z;
    if (dx == 0 && dz == 0) return 0;  // the camera straight above: any turn faces it
    // x comes first because yaw 0 looks along +z: an eye straight along +x gives atan2(1, 0),
    // which is 90 degrees.
    return std::atan2(dx, dz) * 180.f / kPi;
}

Routine ModelPlacement::CreateModel(MainPanel& panel, std::string name, Vector3 pos, float scale,
                                    std::function<void(bool)> action) {
    Log::Info("CreateModel()");
    DestroyChildren(panel.modelRoot.Get());
    if (panel.bundle) {
        panel.bundle->Unload(true);
        panel.bundle.reset();
    }
    panel.wordObjTemplate.reset();
    // Runs after the bundle and template references are dropped, so they no longer hold the old
    // assets.
    Resources::UnloadUnusedAssets();

    const std::string root = Services::files ? Services::files->Root() : std::string();
    const std::string path = root + "/" + name;
    // The story's name comes from content: one that would leave the data directory loads
    // nothing.
    if (Services::files && DataDirectory::IsSafeName(name)) {
        auto request = AssetBundle::LoadFromFileAsync(path);
        // A named awaiter: GCC 12 destroys a temporary one twice, dropping the request early.
        WaitAsync loading{request};
        co_await loading;
        panel.bundle = request->assetBundle;
    }
    if (!panel.bundle) {
        Log::Info("CreateModel:bundle = null [" + path + "]");
        if (action) action(false);
        co_return;
    }
    Log::Info("CreateModel:bundle = ok [" + path + "]");
    panel.SetCloseIcon("UI/Main/Close");
    // The callback runs before panel.wordObj is set, so it cannot rely on the new model.
    if (action) action(true);

    panel.wordObjTemplate = panel.bundle->LoadAsset(name);
    if (panel.wordObjTemplate) {
        GameObject* model = AssetBundle::Instantiate(panel.wordObjTemplate, nullptr);
        if (model) {
            panel.wordObj = model;
            if (GameObject* parent = panel.modelRoot.Get())
                model->transform()->SetParent(parent->transform(), true);
            const float factor = ConnectEvents(&panel, *model, scale);
            Transform* t = model->transform();
            // Set after parenting, so the tapped world point holds wherever modelRoot stands.
            t->set_position(pos);
            const Camera* eye = Camera::main();
            const float yaw = eye ? FacingYaw(pos, eye->transform()->position()) : 0;
            t->set_eulerAngles({0, yaw, 0});
            t->localScale = {factor, factor, factor};
        }
    }
    co_await NextFrame{};
}

}  // namespace wl
