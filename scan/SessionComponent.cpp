/*
 * Opens the AR session in steps that lead into each other: OnEnable runs Init, which settles the
 * engine package and hands over to _Connect for the camera permission, and _ConnectToService then
 * creates, configures and resumes the session. A known error ends in QuitLater, and _DoQuit sends
 * the stored errorMessage after kQuitDelay. An app resume runs Init again while isSessionCreated
 * is false, so an interrupted start can go on. Update drives the engine once a frame.
 */
#include "scan/SessionComponent.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/ar/MakerArEngine.h"
#include "shell/SystemMessage.h"

namespace wl {

namespace {

constexpr int kFatal = SystemMessage::kFatal;
constexpr int kCamera = SystemMessage::kCameraPermission;

}  // namespace

bool SessionComponent::InstallErrorMessage(MakerArError error, std::string& message) {
    switch (error) {
        case MakerArError::ConnectServerTimeout:
            message = "网络未连接，华为AR功能请稍后再试。";
            return true;
        case MakerArError::DeviceNotCompatible:
            message = "";
            return true;
        case MakerArError::SystemNotCompatible:
            message = "您的设备EMUI不支持华为AR功能，\"Wordlark\"将无法正常使用。";
            return true;
        case MakerArError::UserDeclinedInstallation:
            message = "您拒绝当前的安装内容，\"Wordlark\"将无法正常使用。";
            return true;
        default:
            return false;
    }
}

// type is set before the switch, so it reads kFatal even when false is returned; only
// CameraPermissionDenied changes it.
bool SessionComponent::SessionErrorMessage(MakerArError error, std::string& message, int& type) {
    type = kFatal;
    switch (error) {
        case MakerArError::CameraPermissionDenied:
            message = kCameraMessage;
            type = kCamera;
            return true;
        case MakerArError::DeviceNotCompatible:
            message = "";
            return true;
        case MakerArError::ServiceTooOld:
            message = "当前使用的华为AR Engine版本太旧, 请更新至最新版本再重新运行\"Wordlark\"。";
            return true;
        case MakerArError::ServiceNotInstalled:
            message = "使用华为AR功能，请先安装AREngine.apk，然后再运行\"Wordlark\"。";
            return true;
        case MakerArError::ConfigurationNotSupported:
            message = "您的设备不支持当前AR配置，请将该问题反馈给开发者。";
            return true;
        case MakerArError::SystemNotCompatible:
            message = "您的设备EMUI系统不支持华为AR，\"Wordlark\"将无法正常使用。";
            return true;
        default:
            return false;
    }
}

void SessionComponent::Awake() {
    if (Services::device) Services::device->SetNeverSleep(true);
}

void SessionComponent::OnEnable() {
    Log::Info("[SessionComponent] Start");
    Init();
}

// The type is written at once, while the text waits in errorMessage until _DoQuit reads it half a
// second later. A second call within that time replaces the text that will be sent.
void SessionComponent::QuitLater(const std::string& message, int type) {
    errorMessage = message;
    SystemMessage::WriteType(type);
    Invoke("_DoQuit", kQuitDelay);
}

void SessionComponent::Init() {
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    if (!engine->DeviceSupportsEngine()) {
        QuitLater("", kFatal);
        return;
    }
    engine->SelectEngine();
    const MakerInstallAnswer answer = engine->RequestInstall(!installRequested);
    if (answer.error == MakerArError::None) {
        if (answer.status == MakerInstallAnswer::Status::InstallRequested) {
            // The start stops here without a session. OnApplicationPause(false) calls Init again
            // because isSessionCreated is still false, and that call can go on to _Connect.
            installRequested = true;
            return;
        }
        // Init can run again before a session exists, for instance on a resume while the
        // permission request is still open; the flag keeps that run from calling _Connect a second
        // time.
        if (isFirstConnect) {
            _Connect();
            isFirstConnect = false;
        }
        return;
    }
    std::string message;
    if (!InstallErrorMessage(answer.error, message)) {
        // Nobody expects this one; like an uncaught exception it only ends this call.
        Log::Error("SessionComponent::Init: {0}", MakerArErrorName(answer.error));
        return;
    }
    QuitLater(message, kFatal);
}

void SessionComponent::_Connect() {
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    engine->LogDebug("_connect begin");
    if (engine->HasCameraPermission()) {
        _ConnectToService();
        return;
    }
    // The answer may come after this component is gone, so the callback holds a handle and checks
    // it instead of keeping the raw pointer.
    Handle<SessionComponent> self(this);
    engine->RequestCameraPermission([self](bool allGranted) {
        SessionComponent* s = self.Get();
        if (!s) return;
        if (allGranted) {
            s->_ConnectToService();
            return;
        }
        if (Services::makerAr)
            Services::makerAr->LogError("connection failed because a needed permission was rejected.");
        s->QuitLater(kCameraMessage, kCamera);
    });
}

// Known errors set isErrorHappendWhenInit and schedule the quit; an unknown one is only logged.
// Both return true, so the caller stops its sequence: after ConfigurationNotSupported from
// Configure, Resume is not reached and the quit is scheduled with kFatal.
bool SessionComponent::Failed(MakerArError error, const char* step) {
    if (error == MakerArError::None) return false;
    std::string message;
    int type = kFatal;
    if (!SessionErrorMessage(error, message, type)) {
        Log::Error("SessionComponent::{0}: {1}", step, MakerArErrorName(error));
        return true;
    }
    if (error == MakerArError::CameraPermissionDenied && Services::makerAr)
        Services::makerAr->LogError("camera permission is denied");
    isErrorHappendWhenInit = true;
    QuitLater(message, type);
    return true;
}

void SessionComponent::_ConnectToService() {
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    if (Failed(engine->CreateSession(), "CreateSession")) return;
    // Set as soon as the session exists, before it is configured: if Configure or Resume fails, a
    // later app resume does not go through Init again.
    isSessionCreated = true;
    if (Failed(engine->Configure(Config), "Configure")) return;
    if (Failed(engine->Resume(), "Resume")) return;
    engine->SetCameraTextureNameAuto();
    engine->SetDisplayGeometry(Screen::width(), Screen::height());
}

void SessionComponent::Update() {
    _AppQuitOnEscape();
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    engine->RunPendingTasks();
    const MakerArError error = engine->Update();
    // A failing frame would fail again every frame: say so when it starts.
    if (error != MakerArError::None && error != lastUpdateError_)
        Log::Error("SessionComponent::Update: {0}", MakerArErrorName(error));
    // Stored on good frames too, so an error that goes away and comes back is logged again: the
    // same error in frames 1, 2 and 4 with a good frame 3 gives two log lines.
    lastUpdateError_ = error;
}

void SessionComponent::_AppQuitOnEscape() {
    if (!Input::GetKey(KeyCode::Escape)) return;
    errorMessage.clear();
    Invoke("_DoQuit", kQuitDelay);
}

void SessionComponent::OnApplicationPause(bool paused) {
    MakerArEngine* engine = Services::makerAr;
    if (!engine) return;
    if (paused) {
        engine->Pause();
        return;
    }
    if (!isSessionCreated) Init();
    // Tested after Init, because Init may have reached a failing session step and set the flag
    // just now; a quit is then already scheduled.
    if (isErrorHappendWhenInit) return;
    const MakerArError error = engine->Resume();
    if (error == MakerArError::CameraPermissionDenied) {
        engine->LogError("camera permission is denied");
        QuitLater(kCameraMessage, kCamera);
    } else if (error != MakerArError::None) {
        Log::Error("SessionComponent: resume: {0}", MakerArErrorName(error));
    }
}

// Puts both flags back so that a later Init would connect from the start; installRequested keeps
// its value.
void SessionComponent::OnApplicationQuit() {
    if (Services::makerAr) Services::makerAr->Stop();
    isFirstConnect = true;
    isSessionCreated = false;
}

void SessionComponent::_DoQuit() { SystemMessage::Send(errorMessage); }

void SessionComponent::Register(Registry& r) {
    r.Class<SessionComponent>()
        .Field("Config", &SessionComponent::Config)
        .Op("Init", &SessionComponent::Init)
        .Op("_Connect", &SessionComponent::_Connect)
        .Op("_ConnectToService", &SessionComponent::_ConnectToService)
        .Op("_AppQuitOnEscape", &SessionComponent::_AppQuitOnEscape)
        .Op("_DoQuit", &SessionComponent::_DoQuit);
}

}  // namespace wl
