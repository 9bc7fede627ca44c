// The story selection of the phone (1080 x 1920) and the pad (1200 x 1920), headless on
// OpenGL ES (llvmpipe without a GPU). A frame is the engine tick (scripts, tweens, the preview
// video's frame), the draw lists built from the scene and the renderer drawing them, waited
// for with glFinish. Beside it, in the same run: the renderer drawing the same lists alone,
// the same interface list replayed by a bare GL loop, one full-screen blended textured quad,
// and an empty frame (the clear alone).
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/AppState.h"
#include "app/ClassRegistration.h"
#include "platform/desktop/net/ContentServer.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/device/DesktopServices.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "bench/BareGl.h"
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
struct SelectionApp {
    DataDir dataDir;
    DeviceProfile profile;
    Engine engine;
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<ContentServer> server;
    DesktopScreen* screen = nullptr;
    std::string error;

    SelectionApp(const std::string& device, const std::string& sceneName)
        : profile(DeviceProfile::Resolve(device,
                                         DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT))) {
        AppState::ResetAll();  // a fresh process's, whatever the app before it left
        services = std::make_unique<DesktopServices>(profile, dataDir.path.string(),
                                                     WORDLARK_DEFAULT_ROOT);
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
        auto owned = std::make_unique<DesktopScreen>(engine);
        DesktopScreen::Options so;
        so.width = services->device().ScreenWidth();
        so.height = services->device().ScreenHeight();
        so.headless = true;
        so.drawEveryFrame = true;
        if (!owned->Open(so, error)) return;
        screen = owned.get();
        engine.SetPlatform(std::move(owned));
        engine.scenes().LoadScene(sceneName);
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
    ~SelectionApp() {
        // Components may still call the services while they end.
        engine.Reset();
        if (server) server->Stop();
    }
    void Frame() {
        engine.Tick(kStep);
        glFinish();
    }
};

// The app of the device benchmarked now (one at a time), ended by main.
std::unique_ptr<SelectionApp> g_app;
std::string g_device;

SelectionApp* AppFor(benchmark::State& state, const std::string& device) {
    if (g_device != device) {
        g_app.reset();
        g_device = device;
        g_app = std::make_unique<SelectionApp>(
            device, device == "pad" ? "SelectStoryPad" : "SelectStoryPhone");
    }
    if (!g_app->error.empty()) {
        state.SkipWithError(g_app->error.c_str());
        return nullptr;
    }
    return g_app.get();
}

void Fps(benchmark::State& state) {
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}

// The whole frame: tick, draw lists, drawing.
void BM_SelectionFrame(benchmark::State& state, const std::string& device) {
    SelectionApp* app = AppFor(state, device);
    if (!app) return;
    for (auto _ : state) app->Frame();
    state.counters["draw_calls"] = app->screen->picture().renderer().drawCalls();
    state.counters["commands"] =
        static_cast<double>(app->screen->picture().uiList().commands.size());
    Fps(state);
}

// The renderer alone on the frame's lists (world and interface).
void BM_SelectionDraw(benchmark::State& state, const std::string& device) {
    SelectionApp* app = AppFor(state, device);
    if (!app) return;
    GlScreen& picture = app->screen->picture();
    const WorldDrawList world = picture.worldList();
    const UiDrawList ui = picture.uiList();
    for (auto _ : state) {
        picture.renderer().Draw(world, ui);
        glFinish();
    }
    Fps(state);
}

// The same interface list replayed by the bare loop, over the same clear.
void BM_SelectionBareReplay(benchmark::State& state, const std::string& device) {
    SelectionApp* app = AppFor(state, device);
    if (!app) return;
    GlScreen& picture = app->screen->picture();
    const UiDrawList ui = picture.uiList();
    std::vector<bench::BareCommand> commands;
    for (const auto& c : ui.commands) {
        GlTextureCache& textures = picture.renderer().textures();
        GlTextureCache::Resolved t = c.texture.empty() ? GlTextureCache::Resolved{textures.white()}
                                                       : textures.Resolve(c.texture);
        commands.push_back({t.id, t.coverage, !(c.solidVertices && t.opaque && !t.coverage)});
    }
    bench::BareUiReplay bare;
    std::string error;
    if (!bare.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        picture.renderer().Draw(WorldDrawList{}, UiDrawList{});  // binds and clears the screen
        bare.Draw(ui, commands);
        glFinish();
    }
    Fps(state);
}

// One full-screen blended textured quad of the device's screen size.
void BM_FullScreenQuad(benchmark::State& state, const std::string& device) {
    SelectionApp* app = AppFor(state, device);
    if (!app) return;
    GlScreen& picture = app->screen->picture();
    bench::FullScreenQuad quad;
    std::string error;
    if (!quad.Open(picture.renderer().width(), picture.renderer().height(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    picture.renderer().Draw(WorldDrawList{}, UiDrawList{});  // the screen bound
    for (auto _ : state) {
        quad.Draw();
        glFinish();
    }
    Fps(state);
}

// The floor: clearing an empty frame.
void BM_EmptyFrame(benchmark::State& state, const std::string& device) {
    SelectionApp* app = AppFor(state, device);
    if (!app) return;
    GlRenderer& renderer = app->screen->picture().renderer();
    for (auto _ : state) {
        renderer.Draw(WorldDrawList{}, UiDrawList{});
        glFinish();
    }
    Fps(state);
}

#define WL_DEVICE_BENCHMARKS(device)                                                           \
    BENCHMARK_CAPTURE(BM_SelectionFrame, device, #device)                                      \
        ->Unit(benchmark::kMillisecond)                                                        \
        ->MinTime(3.0)                                                                         \
        ->UseRealTime();                                                                       \
    BENCHMARK_CAPTURE(BM_SelectionDraw, device, #device)                                       \
        ->Unit(benchmark::kMillisecond)                                                        \
        ->MinTime(2.0)                                                                         \
        ->UseRealTime();                                                                       \
    BENCHMARK_CAPTURE(BM_SelectionBareReplay, device, #device)                                 \
        ->Unit(benchmark::kMillisecond)                                                        \
        ->MinTime(2.0)                                                                         \
        ->UseRealTime();                                                                       \
    BENCHMARK_CAPTURE(BM_FullScreenQuad, device, #device)                                      \
        ->Unit(benchmark::kMillisecond)                                                        \
        ->MinTime(1.0)                                                                         \
        ->UseRealTime();                                                                       \
    BENCHMARK_CAPTURE(BM_EmptyFrame, device, #device)                                          \
        ->Unit(benchmark::kMillisecond)                                                        \
        ->MinTime(1.0)                                                                         \
        ->UseRealTime()

WL_DEVICE_BENCHMARKS(phone);
WL_DEVICE_BENCHMARKS(pad);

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
