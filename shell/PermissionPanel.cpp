/*
 * Ties a panel's visibility to the camera permission. It asks at start and hides itself unless the
 * answer is Denied. While it stays up, OnSetting opens the system settings, and coming back to the
 * foreground asks again and reloads the active scene once the answer is Granted.
 */
#include "shell/PermissionPanel.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "shell/RuntimePermission.h"

namespace wl {

void PermissionPanel::Start() { CheckCamRights(); }

// ShouldAsk hides the panel just as Granted does.
void PermissionPanel::CheckCamRights() {
    Log::Info("PermissionPanel::CheckCamRights()");
    // Refused for good: stay up with the settings button.
    if (RuntimePermission::Request(Permissions::kCamera) != PermissionResult::Denied) OnClose();
}

void PermissionPanel::OnApplicationPause(bool paused) {
    if (paused) {
        Log::Info("进入后台");
        return;
    }
    Log::Info("进入前台");
    // Denied and ShouldAsk leave the scene and the panel as they are.
    if (RuntimePermission::Request(Permissions::kCamera) == PermissionResult::Granted) {
        // The AR scene starts afresh with the camera available.
        auto& scenes = engine().scenes();
        scenes.LoadScene(scenes.activeName());
    }
}

void PermissionPanel::OnSetting() { RuntimePermission::OpenSettings(); }

void PermissionPanel::OnClose() { gameObject()->SetActive(false); }

void PermissionPanel::Register(Registry& r) {
    r.Class<PermissionPanel>()
        .Op("CheckCamRights", &PermissionPanel::CheckCamRights)
        .Op("OnSetting", &PermissionPanel::OnSetting)
        .Op("OnClose", &PermissionPanel::OnClose);
}

}  // namespace wl
