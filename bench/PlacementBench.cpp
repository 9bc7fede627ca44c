// Placement in the AR scene on the phone, from the child's tap on the table to the story model
// shown: the tap's hit on the plane, the previous bundle freed, the largest sample story's
// served bundle (the one with the most triangles) loaded from its file in the data directory on
// the engine's worker while frames go on, its model created, placed facing the camera and
// scaled by the table's size, and the frame after, when its scripts start. Nothing is drawn.
// fps:0 ticks frames back to back (the work's own time); fps:60 paces them as a phone shows
// them (the wait a child sees); frames_to_shown counts the frames from the finger down. Between
// taps the close button takes the model away and plane search comes back, outside the time.
// Beside it the floor: the same file loaded and its model created at once on one thread, with
// no scene around it.
// Measured (medians of 5 repetitions, a shared 15-core x86-64): the cabin's bundle (3 830
// triangles) 13.3 to 14.5 ms from the tap back to back (6.6 frames; 0.4 ms of it on the main
// thread, which waits for the worker up to 4 ms a frame), 85 ms at 60 fps (5 frames), the floor
// 11.8 to 12.3 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/ArStoryApp.h"

namespace wl {
namespace {

// The scene, made on first use and kept for every run (ended by main).
std::unique_ptr<bench::ArStoryApp> g_app;

void BM_Placement_TapToModelShown(benchmark::State& state) {
    const bench::LargestStory& story = bench::Largest();
    if (story.name.empty()) {
        state.SkipWithError("no served story bundle loads");
        return;
    }
    if (!g_app) g_app = std::make_unique<bench::ArStoryApp>(story.name, false);
    bench::ArStoryApp& app = *g_app;
    if (!app.error.empty()) {
        state.SkipWithError(app.error.c_str());
        return;
    }
    const auto pace =
        state.range(0) > 0
            ? std::chrono::steady_clock::duration(std::chrono::seconds(1)) / state.range(0)
            : std::chrono::steady_clock::duration(0);
    long frames = 0;
    for (auto _ : state) {
        app.pace = pace;
        const int n = app.TapAndPlace();
        app.pace = {};
        if (n < 0) {
            state.SkipWithError("the model never showed");
            return;
        }
        frames += n;
        state.PauseTiming();
        app.CloseAndSearch();
        state.ResumeTiming();
    }
    state.SetLabel(story.name);
    state.counters["frames_to_shown"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["triangles"] = static_cast<double>(story.triangles);
}
BENCHMARK(BM_Placement_TapToModelShown)
    ->ArgName("fps")
    ->Arg(0)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Placement_BareLoadAndInstantiate(benchmark::State& state) {
    const bench::LargestStory& story = bench::Largest();
    if (story.name.empty()) {
        state.SkipWithError("no served story bundle loads");
        return;
    }
    Engine engine;
    Log::SetStdout(false);
    const auto reader = ArchiveReader::Installed();  // the scene's, when it runs beside
    ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
    engine.scenes().Activate("Bench", nlohmann::json::array());
    const std::string path = bench::ServedDir() + "/" + story.name;
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(path);
        GameObject* model =
            bundle ? AssetBundle::Instantiate(bundle->LoadAsset(story.name)) : nullptr;
        if (!model) {
            state.SkipWithError("the bundle did not load");
            return;
        }
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        bundle->Unload(true);
        engine.Tick(bench::kStep);
        state.ResumeTiming();
    }
    engine.Reset();
    ArchiveReader::Install(reader);
    state.SetLabel(story.name);
}
BENCHMARK(BM_Placement_BareLoadAndInstantiate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wl

int main(int argc, char** argv) { return wl::bench::RunThenEnd(argc, argv, wl::g_app); }
