#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/engine/runtime/Engine.h"

namespace wl {

class DesktopServices;
class ContentServer;
class DesktopScreen;
class DeviceProfile;

// The app on the desktop: the engine, services from the device profile, the first scene, and
// the run itself (a script on virtual time, or until the app quits).
class DesktopApp {
public:
    explicit DesktopApp(CommandLine options);
    ~DesktopApp();
    // Exit status: 0 when the run ended well.
    int Run();
    // One frame on the fixed step; false once the app quit.
    bool Step(float dt);
    // Whether a window could open here (an X11 or Wayland display is named).
    static bool HasDisplay();
    // Frames in the film of the run (--film), once it has run.
    long filmFrames() const { return filmFrames_; }

private:
    bool Setup();
    int RunScript();
    int RunFree();
    void StartContentServer();
    void KeepPaceWithNetwork();
    bool OpenScreen();
    bool WantsWindow() const;
    bool ChooseMicrophone(const DeviceProfile& profile);
    bool ChooseCamera();
    // Ends the film; false (with the reason on standard error) when it could not be written.
    bool FinishFilm();
    std::chrono::steady_clock::time_point lastStep_{};
    // First, so it is there for everything below and outlives it: the scene is ended before the
    // services go, and the engine's own teardown ends what runs on it.
    Engine engine_;
    CommandLine options_;
    std::string root_;  // assets, sample content and device profiles
    std::unique_ptr<DesktopServices> services_;
    std::unique_ptr<ContentServer> server_;
    DesktopScreen* screen_ = nullptr;  // the engine's platform hooks
    bool quitHandled_ = false;
    long filmFrames_ = 0;
};

}  // namespace wl
