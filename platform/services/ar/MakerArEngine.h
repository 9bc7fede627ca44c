#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/services/ar/MakerArConfig.h"
#include "platform/services/ar/MakerArError.h"
#include "platform/services/ar/MakerHitResult.h"
#include "platform/services/ar/MakerInstallAnswer.h"
#include "platform/services/ar/MakerPlane.h"

namespace wl {

// The device maker's AR engine SDK: the engine selector, the service package, the camera
// permission, the session and its frame (hit test, plane queries), the SDK's task runner and
// its log. Main thread only. Session calls made while no session exists do nothing and
// succeed.
class MakerArEngine {
public:
    enum class PlaneQuery {
        New,  // planes first seen by the last Update()
        All,  // every plane tracked now, in the engine's order
    };

    virtual ~MakerArEngine() = default;

    // Engine selector: whether the device can run the maker's engine, and choosing it.
    virtual bool DeviceSupportsEngine() = 0;
    virtual void SelectEngine() = 0;

    // Asks the engine's service package to install itself. userRequested is true when the
    // user has not been asked yet in this process; InstallRequested means the system installer
    // takes over and the app should ask again (with false) when it returns.
    virtual MakerInstallAnswer RequestInstall(bool userRequested) = 0;

    // The camera permission as the engine sees it, and its asynchronous request: the answer
    // (true when everything asked was granted) runs inside RunPendingTasks() on a later frame.
    virtual bool HasCameraPermission() const = 0;
    virtual void RequestCameraPermission(std::function<void(bool allGranted)> answer) = 0;
    // Runs the SDK's asynchronous tasks that are due (call once a frame).
    virtual void RunPendingTasks() = 0;

    // The session.
    virtual MakerArError CreateSession() = 0;
    virtual bool SessionCreated() const = 0;
    virtual MakerArError Configure(const MakerArConfig& config) = 0;
    virtual MakerArError Resume() = 0;
    virtual MakerArError Pause() = 0;
    virtual MakerArError Stop() = 0;
    // One frame: the camera moves on, planes are found and grow (call once a frame).
    virtual MakerArError Update() = 0;
    // Lets the engine pick the texture the camera picture goes to.
    virtual void SetCameraTextureNameAuto() = 0;
    // The size of the view the session's screen points refer to, pixels.
    virtual void SetDisplayGeometry(int width, int height) = 0;

    // The current frame: hits of the ray through a screen point (pixels, origin bottom-left),
    // nearest first; the planes asked for.
    virtual void HitTest(Vector2 screenPoint, std::vector<MakerHitResult>& hits) const = 0;
    virtual void GetPlanes(PlaneQuery which, std::vector<MakerPlane>& planes) const = 0;

    // The SDK's own log.
    virtual void LogDebug(const std::string& line) = 0;
    virtual void LogError(const std::string& line) = 0;
};

}  // namespace wl
