/*
 * Carries a message across a scene change by storing it before the quit scene loads and reading it
 * back there. An empty text ends the app instead, with neither text nor scene recorded.
 */
#include "shell/SystemMessage.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "shell/Global.h"
#include "shell/SceneNames.h"
#include "shell/SettingsKeys.h"

namespace wl {

// The type goes first because Send loads the scene whose panel reads it; with an empty text the
// type is still stored.
void SystemMessage::Send(int32_t type, const std::string& text) {
    WriteType(type);
    Send(text);
}

void SystemMessage::WriteType(int32_t type) {
    SettingsKeys::Write(SettingsKeys::SYSTEM_MESSAGE_TYPE, type);
}

void SystemMessage::Send(const std::string& text) {
    if (text.empty()) {
        Log::Info("SystemMessage: no message to show, the app quits");
        if (Services::device) Services::device->Quit();
        return;
    }
    SettingsKeys::Write(SettingsKeys::SYSTEM_MESSAGE, text);
    auto& scenes = EngineCore::Current().scenes();
    // A message raised on the quit scene itself keeps the scene to return to.
    if (scenes.activeName() != SceneNames::Quit) Global::activedSceneName = scenes.activeName();
    scenes.LoadScene(SceneNames::Quit);
}

// Before the first write this gives "No error message!", the key's fallback.
std::string SystemMessage::ReadText() { return SettingsKeys::Read(SettingsKeys::SYSTEM_MESSAGE); }

int32_t SystemMessage::ReadType() { return SettingsKeys::Read(SettingsKeys::SYSTEM_MESSAGE_TYPE); }

}  // namespace wl
