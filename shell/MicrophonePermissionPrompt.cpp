/*
 * Each press of button 0 requests the record-audio permission again and logs the answer; there is
 * no state between presses.
 */
#include "shell/MicrophonePermissionPrompt.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "shell/RuntimePermission.h"

namespace wl {

void MicrophonePermissionPrompt::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    switch (RuntimePermission::Request(Permissions::kRecordAudio)) {
        // Denied is the refusal after which the system no longer asks, so the settings page is
        // opened instead.
        case PermissionResult::Denied:
            Log::Info("权限被拒绝且不再询问");
            RuntimePermission::OpenSettings();
            break;
        case PermissionResult::Granted: Log::Info("权限已开启"); break;
        case PermissionResult::ShouldAsk: Log::Info("权限被拒绝"); break;
    }
}

void MicrophonePermissionPrompt::Register(Registry& r) { r.Class<MicrophonePermissionPrompt>(); }

}  // namespace wl
