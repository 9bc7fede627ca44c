#pragma once
// The AR scene ("Story") of the phone profile as the app runs it headless: its real desktop
// services, the sample AR world (the camera looking down 35 degrees at a table that grows to
// 1.2 x 0.8 m) and, when asked, the screen drawing every frame with the camera picture behind
// the world. A served story bundle (samples/server/android, packed by the build) lies in the
// data directory as the download left it. Shared by the story-frame and placement benchmarks;
// WL_BENCH_LOG=1 in the environment prints the app's log lines while they run.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppState.h"
#include "app/ClassRegistration.h"
#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/device/DesktopServices.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/world/Mesh.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/SkinnedMeshRenderer.h"
#include "scan/MainPanel.h"
#include "shell/SettingsKeys.h"
#include "tests/support/TempDir.h"

namespace wl::bench {

constexpr float kStep = 1.f / 60.f;
// Steps of the app's time while it is made ready, or brought back between measured taps:
// frames nobody measures need not come sixty times a second (the smoke run in CI stays short).
constexpr float kSetupStep = 0.1f;

inline std::string ServedDir() {
    return std::string(WORDLARK_DEFAULT_ROOT) + "/samples/server/android";
}

// Triangles of every mesh in the object tree.
inline size_t Triangles(const GameObject& root) {
    size_t n = 0;
    std::vector<MeshFilter*> filters;
    root.GetComponentsInChildren<MeshFilter>(filters, true);
    for (const MeshFilter* f : filters)
        if (f->mesh) n += f->mesh->indices.size() / 3;
    std::vector<SkinnedMeshRenderer*> skinned;
    root.GetComponentsInChildren<SkinnedMeshRenderer>(skinned, true);
    for (const SkinnedMeshRenderer* s : skinned)
        if (s->sharedMesh) n += s->sharedMesh->indices.size() / 3;
    return n;
}

// The served story whose model has the most triangles (the catalogue grows; the benchmarks
// follow its largest model), with that count; empty when none loads.
struct LargestStory {
    std::string name;
    size_t triangles = 0;
};

inline const LargestStory& Largest() {
    static const LargestStory largest = [] {
        LargestStory best;
        Engine engine;
        Log::SetStdout(false);
        ClassRegistration::RegisterAll();
        const auto reader = ArchiveReader::Installed();
        ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
        engine.scenes().Activate("Count", nlohmann::json::array());
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(ServedDir(), ec)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().has_extension()) continue;  // the manifest
            auto bundle = AssetBundle::LoadFromFile(entry.path().string());
            if (!bundle) continue;
            if (GameObject* model = AssetBundle::Instantiate(bundle->LoadAsset(name))) {
                const size_t n = Triangles(*model);
                if (n > best.triangles || (n == best.triangles && name < best.name))
                    best = {name, n};
            }
            bundle->Unload(true);
            engine.Tick(kStep);
        }
        engine.Reset();
        ArchiveReader::Install(reader);
        return best;
    }();
    return largest;
}

struct ArStoryApp {
    std::string story;
    test::TempDir data;
    // The engine (with the screen, its sound and video) outlives the services; the scene ends
    // first.
    Engine engine;
    std::unique_ptr<DesktopServices> services;
    DesktopScreen* screen = nullptr;
    MainPanel* panel = nullptr;
    std::string error;
    std::chrono::steady_clock::duration pace{0};  // none: frames back to back

    // draw: the screen draws every frame (headless OpenGL ES), as on a phone.
    ArStoryApp(std::string storyName, bool draw) : story(std::move(storyName)) {
        Log::SetStdout(getenv("WL_BENCH_LOG") != nullptr);
        AppState::ResetAll();
        std::error_code ec;
        if (!std::filesystem::copy_file(ServedDir() + "/" + story, data / story, ec)) {
            error = "cannot put the story " + story + " in the data directory";
            return;
        }
        const DeviceProfile profile =
            DeviceProfile::Resolve("phone", DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT));
        services = std::make_unique<DesktopServices>(profile, data.Path(), WORDLARK_DEFAULT_ROOT);
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
        ClassRegistration::RegisterAll();
        Screen::SetSize(services->device().ScreenWidth(), services->device().ScreenHeight());
        if (draw) {
            auto owned = std::make_unique<DesktopScreen>(engine);
            DesktopScreen::Options so;
            so.width = services->device().ScreenWidth();
            so.height = services->device().ScreenHeight();
            so.headless = true;
            so.drawEveryFrame = true;
            so.ar = &services->ar();
            if (!owned->Open(so, error)) return;
            screen = owned.get();
            engine.SetPlatform(std::move(owned));
        }
        // As the current-story panel opens the scene.
        SettingsKeys::Write(SettingsKeys::STORY_NAME_KEY, story);
        SettingsKeys::Write(SettingsKeys::STORY_TITLE_KEY, story);
        SettingsKeys::Write(SettingsKeys::STORY_STORY_PRIZE_KEY, 1);
        // A child who has seen the finger-gesture guide once: it would cover the next tap.
        SettingsKeys::Write(SettingsKeys::SHOW_MODEL_FINGER_GESTURE, 0);
        engine.scenes().LoadScene("Story");
        Seconds(1.2, kSetupStep);
        const Scene* scene = engine.scene();
        GameObject* go = scene ? scene->Find("MainPanel") : nullptr;
        panel = go ? go->GetComponent<MainPanel>() : nullptr;
        if (!panel) {
            error = "the AR scene has no MainPanel";
            return;
        }
        // After a matched scan: plane search on, until the table has grown to its full size.
        panel->ShowScanPanel();
        Seconds(3.5, kSetupStep);
    }
    ~ArStoryApp() {
        Input::Reset();
        engine.Reset();  // components may still call the services while they end
    }

    // A frame; with a pace, it also waits out the rest of its display period, as a phone's
    // frames do.
    void Frame(float step = kStep) {
        const auto start = std::chrono::steady_clock::now();
        engine.Tick(step);
        if (screen) glFinish();
        if (pace.count() > 0) std::this_thread::sleep_until(start + pace);
    }
    void Seconds(double s, float step = kStep) {
        for (int i = 0; i < static_cast<int>(s / step + 0.5); ++i) Frame(step);
    }

    // Where the centre of the table is seen.
    bool TablePoint(Vector2& p) const {
        const SimulatedPlane* table = services->ar().world().FindPlane("table");
        if (!table) return false;
        auto seen = services->ar().world().camera().ScreenPoint(table->center, Screen::width(),
                                                                Screen::height());
        if (!seen) return false;
        p = *seen;
        return true;
    }

    // A child's tap on the table, then frames until placement has shown the model (created,
    // placed, and the frame after it, when its scripts start); the frames it took, or -1 after
    // limit frames.
    int TapAndPlace(int limit = 600) {
        Vector2 p;
        if (!TablePoint(p)) return -1;
        Input::SetFinger(0, p, true);
        Frame();
        Input::SetFinger(0, p, false);
        Frame();
        int frames = 2;
        while (!panel->wordObj.Get()) {
            if (frames >= limit) return -1;
            Frame();
            ++frames;
        }
        Frame();  // placement's last frame
        return frames + 1;
    }

    // The close button's action: the model and its bundle go; plane search on again.
    void CloseAndSearch() {
        panel->OnClose();
        Seconds(1.2, kSetupStep);
        panel->ShowScanPanel();
        Frame();
    }
};

// The benchmarks' main: the kept app ends before the library does, while the engine's statics
// still live.
inline int RunThenEnd(int argc, char** argv, std::unique_ptr<ArStoryApp>& app) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    app.reset();
    benchmark::Shutdown();
    return 0;
}

}  // namespace wl::bench
