/*
 * Shows the message that SystemMessage left in the settings store and leads out of the quit scene.
 * OnBack loads the start scene; OnOK works on the camera permission and, once it is held, loads
 * the scene named in Global::activedSceneName. A grant can arrive by two paths, the direct answer
 * in RequirePermission or the repeated request on resume, and both end in ReturnToRecordedScene.
 */
#include "shell/QuitPanel.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "shell/Global.h"
#include "shell/RuntimePermission.h"
#include "shell/SceneNames.h"
#include "shell/SystemMessage.h"

namespace wl {

void QuitPanel::Start() {
    std::string text = SystemMessage::ReadText();
    messageType = SystemMessage::ReadType();
    if (Text* label = infoLabel.Get()) label->text = text;
    // Type 0 hides the button, leaving OnBack; type 1, the camera permission, shows it.
    if (Button* ok = okButton.Get()) ok->gameObject()->SetActive(messageType != 0);
}

void QuitPanel::OnOK() { RequirePermission(); }

void QuitPanel::OnBack() { engine().scenes().LoadScene(SceneNames::Start); }

// Nothing here waits for the user: after Denied or ShouldAsk the method returns, and
// OnApplicationPause asks again when the app comes back to the foreground.
void QuitPanel::RequirePermission() {
    switch (RuntimePermission::Request(Permissions::kCamera)) {
        case PermissionResult::Denied:
            Log::Info("权限被拒绝且不再询问");
            RuntimePermission::OpenSettings();
            break;
        case PermissionResult::Granted:
            Log::Info("权限已开启");
            ReturnToRecordedScene();
            break;
        case PermissionResult::ShouldAsk:
            Log::Info("权限被拒绝");
            RuntimePermission::RequestUserPermission(Permissions::kCamera);
            break;
    }
}

void QuitPanel::OnApplicationPause(bool paused) {
    if (paused) {
        Log::Info("进入后台");
        return;
    }
    Log::Info("进入前台");
    if (RuntimePermission::Request(Permissions::kCamera) == PermissionResult::Granted) {
        Log::Info("权限已开启");
        ReturnToRecordedScene();
    }
}

// A recorded "Story" is loaded again, for example, while an empty name or "Quit" leads to "Start".
void QuitPanel::ReturnToRecordedScene() {
    const std::string& target = Global::activedSceneName;
    // Without a recorded scene (or one that would only come back here) start over.
    if (target.empty() || target == SceneNames::Quit) {
        Log::Warning("QuitPanel: no scene to return to, starting over");
        OnBack();
        return;
    }
    engine().scenes().LoadScene(target);
}

void QuitPanel::Register(Registry& r) {
    r.Class<QuitPanel>()
        .Field("infoLabel", &QuitPanel::infoLabel)
        .Field("okButton", &QuitPanel::okButton)
        .Field("messageType", &QuitPanel::messageType)
        .Op("OnOK", &QuitPanel::OnOK)
        .Op("OnBack", &QuitPanel::OnBack)
        .Op("RequirePermission", &QuitPanel::RequirePermission);
}

}  // namespace wl
