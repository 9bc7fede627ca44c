/*
 * Builds the running app from the command line and drives it frame by frame. Without a script, Run
 * calls Setup and then RunFree; with one, RunScript installs the script commands first and calls
 * Setup itself. Setup makes the services, then the content server unless a host is given, the
 * class registry, the screen and the first scene, in that order, because the later parts use the
 * earlier ones. Both kinds of run advance through Step and close the film before they return. A
 * failed setup gives status 2, an unwritten film 1.
 */
#include "app/DesktopApp.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/ProjectRoot.h"
#include "app/ClassRegistration.h"
#include "platform/desktop/net/ContentServer.h"
#include "platform/desktop/net/CurlHttpClient.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/device/DesktopServices.h"
#include "platform/desktop/device/RecogniserComponent.h"
#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/script/AdScriptCommands.h"
#include "platform/desktop/script/ArScriptCommands.h"
#include "platform/desktop/script/InputScriptCommands.h"
#include "platform/desktop/script/PermissionScriptCommands.h"
#include "platform/desktop/script/RecognitionScriptCommands.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/desktop/script/SpeechScriptCommands.h"
#include "platform/desktop/script/StandardScriptCommands.h"
#include "platform/desktop/device/XdgDataHome.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/ar/CameraSource.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/FrameRate.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "shell/Global.h"
#include "shell/SystemMessage.h"

namespace wl {

DesktopApp::DesktopApp(CommandLine options)
    : options_(std::move(options)), root_(ProjectRoot::Default()) {}

// Members are destroyed in reverse order of declaration, so engine_, declared first, would go
// last, after the services. The reset ends the scene while they still exist.
DesktopApp::~DesktopApp() {
    // Components may still call the services while they end.
    engine_.Reset();
}

void DesktopApp::StartContentServer() {
    // A fresh checkout plays end to end: the sample content is served on loopback.
    server_ = std::make_unique<ContentServer>(root_ + "/samples/server", Global::kContentPath);
    server_->SetPace(options_.servePace);
    // A negative result means failure; otherwise it is the port in use, which may differ from the
    // one asked for.
    int port = server_->Start(Global::kContentPort, true);
    if (port < 0) {
        Log::Error("Content server could not start; stories cannot be downloaded");
        return;
    }
    if (port != Global::kContentPort) {
        // Downloads go to Global::host, so it must follow the server to its new port. When the
        // server fails to start, the host stays as it was and the app carries on.
        Global::host = server_->BaseUrl();
        Log::Warning("Port {0} is taken; content server on port {1}, host is now {2}",
                     Global::kContentPort, port, Global::host);
    } else {
        Log::Info("Content server on {0}", server_->BaseUrl());
    }
}

bool DesktopApp::Setup() {
    // A profile that cannot be resolved or a data directory that cannot be made arrives here as an
    // exception and becomes a message and a failed setup.
    try {
        DeviceProfile profile =
            DeviceProfile::Resolve(options_.profile, DeviceProfile::ProfilesDir(root_));
        std::string dataDir = options_.dataDir;
        if (dataDir.empty()) dataDir = XdgDataHome::Ensure();
        else XdgDataHome::MakeDirectories(dataDir);
        services_ = std::make_unique<DesktopServices>(profile, dataDir, root_);
        if (!ChooseMicrophone(profile) || !ChooseCamera()) return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wordlark: %s\n", e.what());
        return false;
    }

    AssetPaths::SetRoot(options_.assetsDir.empty() ? root_ + "/assets"
                                                   : options_.assetsDir);
    if (!options_.host.empty()) Global::host = options_.host;
    else StartContentServer();
    ClassRegistration::RegisterAll();
    // The screen takes its size and AR source from the services, and it must be open before the
    // first scene loads.
    if (!OpenScreen()) return false;
    engine_.scenes().LoadScene("Start");
    return true;
}

// A variable that is set but empty counts as no display. Only the names are checked, so opening a
// window may still fail; OpenScreen then falls back to headless.
bool DesktopApp::HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

bool DesktopApp::WantsWindow() const {
    return !options_.headless && options_.script.empty() && HasDisplay();
}

// With no film asked for, or no screen opened, there is nothing to write and that counts as
// success, so the caller's exit status is left alone.
bool DesktopApp::FinishFilm() {
    if (options_.film.empty() || !screen_) return true;
    std::string error;
    const bool ok = screen_->FinishFilm(error);
    filmFrames_ = screen_->filmFrames();
    if (!ok) std::fprintf(stderr, "wordlark: film %s: %s\n", options_.film.c_str(), error.c_str());
    return ok;
}

// --mic wins over everything. Without it, the real device is used only when a window is wanted and
// the profile has no "microphone" entry; otherwise the source the services began with stays.
bool DesktopApp::ChooseMicrophone(const DeviceProfile& profile) {
    if (options_.mic.empty()) {
        // Someone at a window may speak; headless and scripted runs hear only what they say.
        if (!profile.Raw().contains("microphone") && WantsWindow())
            services_->microphone().SetSource(MicrophoneSource::Device());
        return true;
    }
    MicrophoneSource source;
    std::string error;
    if (!MicrophoneSource::Parse(options_.mic, "", source, error)) {
        std::fprintf(stderr, "wordlark: %s\n", error.c_str());
        return false;
    }
    services_->microphone().SetSource(source);
    return true;
}

// A camera picture of a story's word lets a person at the window scan it with the mouse.
bool DesktopApp::ChooseCamera() {
    if (options_.camera.empty()) return true;
    std::string error;
    auto source = CameraSource::FromPath(options_.camera, error);
    if (!source || !services_->ar().camera().SetSource(*source, error)) {
        std::fprintf(stderr, "wordlark: --camera: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool DesktopApp::OpenScreen() {
    bool window = WantsWindow();
    DesktopScreen::Options so;
    so.width = services_->device().ScreenWidth();
    so.height = services_->device().ScreenHeight();
    so.headless = !window;
    so.drawEveryFrame = window;
    so.recordDir = options_.recordDir;
    so.filmPath = options_.film;
    so.ar = &services_->ar();
    std::string error;
    auto screen = std::make_unique<DesktopScreen>(engine_);
    bool open = screen->Open(so, error);
    if (!open && window) {
        Log::Warning("No window ({0}); running headless", error);
        so.headless = true;
        so.drawEveryFrame = false;
        // The second try starts from a new DesktopScreen, so nothing of the failed window is
        // carried over.
        screen = std::make_unique<DesktopScreen>(engine_);
        open = screen->Open(so, error);
    }
    if (!open) {
        Log::Flush();
        std::fprintf(stderr, "wordlark: cannot open the screen: %s\n", error.c_str());
        return false;
    }
    // The engine takes ownership on the next line; screen_ is only a borrowed pointer, and it
    // stays null until a screen has opened.
    screen_ = screen.get();
    engine_.SetPlatform(std::move(screen));
    return true;
}

bool DesktopApp::Step(float dt) {
    // Once the quit is handled, further calls do nothing, so engine_.Quit runs only once even if a
    // script keeps stepping.
    if (quitHandled_) return false;
    // The size is read again each frame, so a change on the device reaches the engine before this
    // frame's tick.
    Screen::SetSize(services_->device().ScreenWidth(), services_->device().ScreenHeight());
    KeepPaceWithNetwork();
    services_->microphone().Advance(dt);
    engine_.Tick(dt);
    // Checked after the tick, so a quit requested during this frame takes effect at its end.
    if (services_->device().QuitRequested()) {
        quitHandled_ = true;
        engine_.Quit();
        Log::Info("Application quit");
        return false;
    }
    return true;
}

void DesktopApp::KeepPaceWithNetwork() {
    // Virtual time would run far ahead of a real transfer or reading; while one is in flight a
    // frame takes at least its real length, so time-outs and progress mean what they say. The
    // same while the microphone is heard: a recogniser hears and answers on a thread of its own,
    // at the pace a phone's would.
    using Clock = std::chrono::steady_clock;
    auto now = Clock::now();
    if (services_ && (services_->http().InFlight() > 0 || RecogniserComponent::InFlight() > 0 ||
                      services_->microphone().Listening())) {
        // With a period of 20 ms, a step that comes 5 ms after the last one waits 15 ms, while one
        // that comes 30 ms after it does not wait.
        auto due = lastStep_ + FrameRate::kPeriod;
        if (due > now) std::this_thread::sleep_until(due);
        now = Clock::now();
    }
    // Kept up to date on unpaced frames too, so the first paced frame is measured from the one
    // just before it.
    lastStep_ = now;
}

int DesktopApp::Run() {
    if (options_.script.empty()) return Setup() ? RunFree() : 2;
    return RunScript();
}

int DesktopApp::RunScript() {
    // A directory opens like a file and reads as empty: that would pass without running a line.
    std::string text;
    // A failed read need not set errno. Clearing it first keeps an older error from being reported
    // as the reason; 0 then gives "read failed".
    errno = 0;
    if (!DataDirectory::ReadFile(options_.script, text)) {
        const int why = errno;
        std::fprintf(stderr, "wordlark: cannot read script %s: %s\n", options_.script.c_str(),
                     why ? std::strerror(why) : "read failed");
        return 2;
    }
    // The runner listens before setup, so the script sees every line of the start.
    ScriptRunner runner(engine_, [this] { return Step(FrameRate::kStep); });
    runner.screenshotDir = options_.screenshotDir;
    // The lambda looks up screen_ when a picture is taken, because Setup has not opened the screen
    // yet.
    runner.screenshot = [this](const std::string& path) {
        std::string error;
        if (screen_->Screenshot(path, error)) return true;
        Log::Error("screenshot {0}: {1}", path, error);
        return false;
    };
    StandardScriptCommands::Install(runner);
    InputScriptCommands::Install(runner);
    PermissionScriptCommands::Install(
        runner, [this] { return &services_->permissions(); },
        [](int type, const std::string& text) { SystemMessage::Send(type, text); });
    // The commands are given functions and not pointers, since services_ is still null here and is
    // made in Setup.
    RecognitionScriptCommands::Install(runner, [this] {
        return services_ ? &services_->recognition() : nullptr;
    });
    ArScriptCommands::Install(runner, [this] { return services_ ? &services_->ar() : nullptr; });
    AdScriptCommands::Install(runner, [this] { return services_ ? &services_->ads() : nullptr; });
    SpeechScriptCommands::Install(
        runner,
        {[this] { return services_ ? &services_->microphone() : nullptr; },
         [this] { return services_ ? &services_->voiceScript() : nullptr; }},
        root_);
    if (!Setup()) return 2;
    const int status = runner.Run(text, options_.script);
    // The film is finished after a failed script too, so the frames up to the failure are kept. A
    // film that cannot be written turns a good run into status 1.
    return FinishFilm() ? status : 1;
}

int DesktopApp::RunFree() {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    // Asks the screen itself and not WantsWindow, because OpenScreen may have fallen back to
    // headless.
    if (screen_->headless()) {
        // Virtual steps paced to real time, until the app quits.
        while (Step(FrameRate::kStep)) {
            // The deadline moves on by whole periods from the start, so after a slow frame the
            // next ones run without sleeping until they have caught up.
            next += FrameRate::kPeriod;
            std::this_thread::sleep_until(next);
        }
        return FinishFilm() ? 0 : 1;
    }
    // A window runs on real time; a long stall counts as a tenth of a second at most.
    auto last = Clock::now();
    float dt = FrameRate::kStep;
    while (Step(dt)) {
        // Here the deadline counts from the last frame, so lost time is not caught up with extra
        // frames but goes into dt: a 40 ms frame gives 0.04, a stall of 3 s gives 0.1.
        next = last + FrameRate::kPeriod;
        std::this_thread::sleep_until(next);
        auto now = Clock::now();
        dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
        last = now;
    }
    return FinishFilm() ? 0 : 1;
}

}  // namespace wl
