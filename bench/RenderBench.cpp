// Frames per second of the phone's story selection, headless at 1080x1920: one frame is the
// engine tick (scripts, tweens, the preview video's frame) plus drawing every canvas and
// presenting. Beside it the floor: clearing and presenting an empty frame of the same size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/ClassRegistration.h"
#include "content/ResManager.h"
#include "platform/desktop/net/ContentServer.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/device/DesktopServices.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/SdlWindow.h"
#include "platform/desktop/render/UiRenderer.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Time.h"
#include "shell/Global.h"
#include "shell/SettingsKeys.h"

namespace wl {
namespace {

constexpr float kStep = 1.f / 60.f;
namespace fs = std::filesystem;

// The app's services as a phone, with the sample content on a loopback server, so the scene
// fills its carousel exactly as in a run.
struct PhoneApp {
    DeviceProfile profile = DeviceProfile::Resolve("phone", DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT));
    fs::path dataDir;
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<ContentServer> server;
    std::unique_ptr<DesktopScreen> screen;
    std::string error;

    PhoneApp() {
        char tmpl[] = "/tmp/wl-render-bench-XXXXXX";
        dataDir = mkdtemp(tmpl);
        services = std::make_unique<DesktopServices>(profile, dataDir.string());
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
        ResManager::SetResourceRoot(AssetPaths::Root());
        server = std::make_unique<ContentServer>(
            std::string(WORDLARK_DEFAULT_ROOT) + "/samples/server", "/magic/");
        if (server->Start(0) < 0) {
            error = "content server did not start";
            return;
        }
        Global::host = server->BaseUrl();
        SettingsKeys::Write(SettingsKeys::SHOW_PRIVACY, 0);  // consent given: the plain selection
        ClassRegistration::RegisterAll();
        ClassRegistration::InstallSystems();
        screen = std::make_unique<DesktopScreen>();
        DesktopScreen::Options so;
        so.width = services->device().ScreenWidth();
        so.height = services->device().ScreenHeight();
        so.headless = true;
        so.drawEveryFrame = true;
        if (!screen->Open(so, error)) return;
        Engine::Instance().scenes().LoadScene("SelectStoryPhone");
        // Until the manifest has arrived and story 0 has faded in (real time for the transfer).
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        int settled = 0;
        while (settled < 90) {
            Frame();
            const Scene* scene = Engine::Instance().scene();
            const GameObject* mask = scene ? scene->Find("maskPanel") : nullptr;
            if (mask && !mask->activeSelf()) ++settled;
            else std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (std::chrono::steady_clock::now() > deadline) {
                error = "story selection never showed its stories";
                return;
            }
        }
    }
    ~PhoneApp() {
        screen.reset();
        if (server) server->Stop();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    void Frame() {
        screen->PumpEvents();
        Engine::Instance().Tick(kStep);
        screen->FrameDone();
    }
};

void BM_SelectStoryPhoneFrame(benchmark::State& state) {
    static PhoneApp app;
    if (!app.error.empty()) {
        state.SkipWithError(app.error.c_str());
        return;
    }
    for (auto _ : state) app.Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelectStoryPhoneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_EmptyFramePhone(benchmark::State& state) {
    SdlWindow window;
    std::string error;
    if (!window.Open({1080, 1920, "bench", true, false}, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    PngJpegDecoder decoder;
    UiRenderer renderer(window, decoder, nullptr);
    for (auto _ : state) {
        renderer.Render(nullptr);  // the clear alone
        window.Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFramePhone)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
