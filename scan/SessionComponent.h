#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/services/ar/MakerArConfig.h"
#include "platform/services/ar/MakerArError.h"

namespace wl {

// Brings the device maker's AR session up and keeps it running: the engine's service package,
// the camera permission, the session and its pauses. Every failure on that road ends the AR
// scene with a message on the quit scene; the back key quits the app.
class SessionComponent : public Component {
    WL_COMPONENT(SessionComponent, Component)
public:
    static constexpr float kQuitDelay = 0.5f;
    static constexpr const char* kCameraMessage =
        "\"Wordlark\"需要获取\"相机\"权限才能正常使用，请在\"Wordlark\"权限中开启\"相机\"权限。";

    MakerArConfig Config;
    bool isFirstConnect = true;
    bool isSessionCreated = false;
    bool isErrorHappendWhenInit = false;
    std::string errorMessage;
    bool installRequested = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Init();
    void _Connect();
    void _ConnectToService();
    void _AppQuitOnEscape();
    void _DoQuit();

    // The message and type of a failed session step; false for an error no step expects.
    static bool SessionErrorMessage(MakerArError error, std::string& message, int& type);
    // The message of a failed service-package installation; false for an unexpected error.
    static bool InstallErrorMessage(MakerArError error, std::string& message);

    static void Register(class Registry& r);

private:
    void QuitLater(const std::string& message, int type);
    // Handles an error of a session step; true when the step failed.
    bool Failed(MakerArError error, const char* step);
    MakerArError lastUpdateError_ = MakerArError::None;
};

}  // namespace wl
