// Frames per second of the phone's story selection, headless at 1080x1920: one frame is the
// engine tick (scripts, tweens, the preview video's frame) plus drawing every canvas and
// presenting. Beside it the floor: clearing and presenting an empty frame of the same size.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/ClassRegistration.h"
#include "platform/desktop/net/ContentServer.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/device/DesktopServices.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/desktop/render/GlScreen.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/runtime/Engine.h"
#include "shell/Global.h"
#include "shell/SettingsKeys.h"

namespace wl {
namespace {

constexpr float kStep = 1.f / 60.f;
namespace fs = std::filesystem;

// A fresh data directory, removed with everything in it at the end.
struct DataDir {
    fs::path path;
    DataDir() {
        char tmpl[] = "/tmp/wl-render-bench-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~DataDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The app's services as a phone, with the sample content on a loopback server, so the scene
// fills its carousel exactly as in a run. Owned as the app owns them: the engine (and with it
// the screen, its sound and video) outlives the services; the scene ends first.
struct PhoneApp {
    DataDir dataDir;
    DeviceProfile profile = DeviceProfile::Resolve("phone", DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT));
    Engine engine;
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<ContentServer> server;
    std::string error;

    PhoneApp() {
        services = std::make_unique<DesktopServices>(profile, dataDir.path.string());
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
        server = std::make_unique<ContentServer>(
            std::string(WORDLARK_DEFAULT_ROOT) + "/samples/server", "/magic/");
        if (server->Start(0) < 0) {
            error = "content server did not start";
            return;
        }
        Global::host = server->BaseUrl();
        SettingsKeys::Write(SettingsKeys::SHOW_PRIVACY, 0);  // consent given: the plain selection
        ClassRegistration::RegisterAll();
        auto screen = std::make_unique<DesktopScreen>(engine);
        DesktopScreen::Options so;
        so.width = services->device().ScreenWidth();
        so.height = services->device().ScreenHeight();
        so.headless = true;
        so.drawEveryFrame = true;
        if (!screen->Open(so, error)) return;
        engine.SetPlatform(std::move(screen));
        engine.scenes().LoadScene("SelectStoryPhone");
        // Until the manifest has arrived and story 0 has faded in (real time for the transfer).
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        int settled = 0;
        while (settled < 90) {
            Frame();
            const Scene* scene = engine.scene();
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
        // Components may still call the services while they end.
        engine.Reset();
        if (server) server->Stop();
    }
    void Frame() { engine.Tick(kStep); }
};

// Made by the first run of the frame benchmark, ended by main.
std::unique_ptr<PhoneApp> g_app;

void BM_SelectStoryPhoneFrame(benchmark::State& state) {
    if (!g_app) g_app = std::make_unique<PhoneApp>();
    PhoneApp& app = *g_app;
    if (!app.error.empty()) {
        state.SkipWithError(app.error.c_str());
        return;
    }
    for (auto _ : state) app.Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelectStoryPhoneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_EmptyFramePhone(benchmark::State& state) {
    PngJpegDecoder decoder;
    GlScreen screen(decoder, nullptr);
    std::string error;
    if (!screen.Open(nullptr, 1080, 1920, std::string(WORDLARK_DEFAULT_ROOT) + "/assets/shaders",
                     error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        screen.Draw(nullptr);  // the clear alone
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFramePhone)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    wl::g_app.reset();
    benchmark::Shutdown();
    return 0;
}
