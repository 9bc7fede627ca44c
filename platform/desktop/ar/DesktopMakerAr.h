#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/ar/SimClock.h"
#include "platform/services/ar/MakerArEngine.h"

namespace wl {

class ArWorld;
class ArOutcomes;
class Permissions;

// The device maker's AR engine on the simulated device. Each call answers with its outcome key
// ("maker-engine", "maker-install", "maker-create", ...); creating and resuming a session also
// fail with CameraPermissionDenied while the device does not hold the camera permission. The
// camera permission is the device's (none given: always held). A running
// session finds the world's planes in Update() as their times come; hits and plane queries
// answer for the frame of the last Update().
class DesktopMakerAr : public MakerArEngine {
public:
    DesktopMakerAr(ArWorld& world, ArOutcomes& outcomes, SimClock clock,
                   Permissions* permissions);

    bool DeviceSupportsEngine() override;
    void SelectEngine() override;
    MakerInstallAnswer RequestInstall(bool userRequested) override;
    bool HasCameraPermission() const override;
    void RequestCameraPermission(std::function<void(bool allGranted)> answer) override;
    void RunPendingTasks() override;
    MakerArError CreateSession() override;
    bool SessionCreated() const override { return created_; }
    MakerArError Configure(const MakerArConfig& config) override;
    MakerArError Resume() override;
    MakerArError Pause() override;
    MakerArError Stop() override;
    MakerArError Update() override;
    void SetCameraTextureNameAuto() override;
    void SetDisplayGeometry(int width, int height) override;
    void HitTest(Vector2 screenPoint, std::vector<MakerHitResult>& hits) const override;
    void GetPlanes(PlaneQuery which, std::vector<MakerPlane>& planes) const override;
    void LogDebug(const std::string& line) override;
    void LogError(const std::string& line) override;

    bool engineSelected() const { return selected_; }
    bool running() const { return created_ && running_; }
    // The camera picture goes to the screen: a running session with an automatic texture.
    bool streaming() const { return running() && cameraAuto_; }
    const MakerArConfig& config() const { return config_; }
    // The session's plane for a world plane; empty when it is not tracked.
    MakerPlane PlaneOf(const std::string& planeId) const;

    // Radius around a feature point within which a ray hits it, metres.
    static constexpr float kPointRadius = 0.03f;

private:
    MakerArError Outcome(const char* key, const char* call);
    // The outcome of a call that needs the camera: without the permission it is refused.
    MakerArError WithCamera(const char* key, const char* call);
    void LoseAll();
    int ViewWidth() const;
    int ViewHeight() const;

    ArWorld& world_;
    ArOutcomes& outcomes_;
    SimClock clock_;
    Permissions* permissions_;
    bool selected_ = false;
    bool created_ = false;
    bool running_ = false;
    bool cameraAuto_ = false;
    int displayWidth_ = 0, displayHeight_ = 0;
    MakerArConfig config_;
    struct Task {
        int64_t frame;
        std::function<void()> run;
    };
    std::vector<Task> tasks_;
    std::vector<std::shared_ptr<MakerPlaneState>> tracked_;  // the engine's order
    std::map<std::string, std::shared_ptr<MakerPlaneState>> byWorldPlane_;
    std::vector<MakerPlane> newPlanes_;
    uint64_t nextId_ = 1;
};

}  // namespace wl
