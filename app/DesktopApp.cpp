#include "app/DesktopApp.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/ClassRegistration.h"
#include "content/ResManager.h"
#include "platform/desktop/ContentServer.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNetworkProbe.h"
#include "platform/desktop/DesktopPermissions.h"
#include "platform/desktop/DesktopToast.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/FileSettingsStore.h"
#include "platform/desktop/InputScriptCommands.h"
#include "platform/desktop/PermissionScriptCommands.h"
#include "platform/desktop/ScriptRunner.h"
#include "platform/desktop/StandardScriptCommands.h"
#include "platform/desktop/XdgDataHome.h"
#include "platform/engine/AssetPaths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/Services.h"
#include "shell/Global.h"
#include "shell/SystemMessage.h"

namespace wl {

namespace {
constexpr float kStep = 1.f / 60.f;
constexpr int kContentPort = 8212;
}

DesktopApp::DesktopApp(CommandLine options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
    Engine::Instance().Reset();
    Services::settings = nullptr;
    Services::device = nullptr;
    Services::toast = nullptr;
    Services::network = nullptr;
    Services::files = nullptr;
    Services::http = nullptr;
    Services::permissions = nullptr;
}

void DesktopApp::StartContentServer() {
    // A fresh checkout plays end to end: the sample content is served on loopback.
    server_ = std::make_unique<ContentServer>(std::string(WORDLARK_DEFAULT_ROOT) + "/samples/server",
                                              "/magic/");
    int port = server_->Start(kContentPort, true);
    if (port < 0) {
        Log::Error("Content server could not start; stories cannot be downloaded");
        return;
    }
    if (port != kContentPort) {
        Global::host = server_->BaseUrl();
        Log::Warning("Port {0} is taken; content server on port {1}, host is now {2}", kContentPort,
                     port, Global::host);
    } else {
        Log::Info("Content server on {0}", server_->BaseUrl());
    }
}

bool DesktopApp::Setup() {
    try {
        DeviceProfile profile =
            DeviceProfile::Resolve(options_.profile, DeviceProfile::DefaultProfilesDir());
        device_ = std::make_unique<DesktopDevice>(profile);
        permissions_ = std::make_unique<DesktopPermissions>(profile);
        std::string dataDir = options_.dataDir;
        if (dataDir.empty()) dataDir = XdgDataHome::Ensure();
        else XdgDataHome::MakeDirectories(dataDir);
        settings_ = std::make_unique<FileSettingsStore>(dataDir);
        files_ = std::make_unique<DataDirectory>(dataDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wordlark: %s\n", e.what());
        return false;
    }
    toast_ = std::make_unique<DesktopToast>([] { return Time::time(); });
    probe_ = std::make_unique<DesktopNetworkProbe>();
    http_ = std::make_unique<CurlHttpClient>();
    Services::http = http_.get();
    Services::device = device_.get();
    Services::settings = settings_.get();
    Services::toast = toast_.get();
    Services::network = probe_.get();
    Services::files = files_.get();
    Services::permissions = permissions_.get();
    Screen::SetSize(device_->ScreenWidth(), device_->ScreenHeight());

    AssetPaths::SetRoot(options_.assetsDir.empty() ? std::string(WORDLARK_DEFAULT_ROOT) + "/assets"
                                                   : options_.assetsDir);
    ResManager::SetResourceRoot(AssetPaths::Root());
    if (!options_.host.empty()) Global::host = options_.host;
    else StartContentServer();
    ClassRegistration::RegisterAll();
    ClassRegistration::InstallSystems();
    Engine::Instance().scenes().LoadScene("Start");
    return true;
}

bool DesktopApp::Step() {
    if (quitHandled_) return false;
    Screen::SetSize(device_->ScreenWidth(), device_->ScreenHeight());
    KeepPaceWithNetwork();
    Engine::Instance().Tick(kStep);
    if (device_->QuitRequested()) {
        quitHandled_ = true;
        Engine::Instance().Quit();
        Log::Info("Application quit");
        return false;
    }
    return true;
}

void DesktopApp::KeepPaceWithNetwork() {
    // Virtual time would run far ahead of a real transfer; while one is in flight a frame
    // takes at least its real length, so time-outs and progress mean what they say.
    using Clock = std::chrono::steady_clock;
    auto now = Clock::now();
    if (http_ && http_->InFlight() > 0) {
        auto due = lastStep_ + std::chrono::microseconds(16667);
        if (due > now) std::this_thread::sleep_until(due);
        now = Clock::now();
    }
    lastStep_ = now;
}

int DesktopApp::Run() {
    if (options_.script.empty()) return Setup() ? RunFree() : 2;
    return RunScript();
}

int DesktopApp::RunScript() {
    std::ifstream in(options_.script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "wordlark: cannot read script %s\n", options_.script.c_str());
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The runner listens before setup, so the script sees every line of the start.
    ScriptRunner runner([this] { return Step(); });
    runner.screenshotDir = options_.screenshotDir;
    StandardScriptCommands::Install(runner);
    InputScriptCommands::Install(runner);
    PermissionScriptCommands::Install(
        runner, [this] { return permissions_.get(); },
        [](int type, const std::string& text) { SystemMessage::Send(type, text); });
    if (!Setup()) return 2;
    return runner.Run(ss.str(), options_.script);
}

int DesktopApp::RunFree() {
    // Headless: virtual steps paced to real time, until the app quits.
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (Step()) {
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace wl
