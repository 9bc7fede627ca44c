// One frame of the AR scene on the phone (1080 x 1920), headless on OpenGL ES (llvmpipe without
// a GPU), with the largest sample story's model (the served bundle with the most triangles)
// placed on the table by a tap: the engine tick (the story's scripts, its animator and tweens,
// the scene's panels), the world and interface draw lists built from the scene and the
// renderer drawing them over the camera picture, waited for with glFinish. Beside it the empty
// frame of the same scene: the same frame with the model inactive, so the difference is the
// model's own cost.
// Measured (medians of 5 repetitions, a shared 15-core x86-64 at load 7 to 11): the cabin (3 830
// triangles, 46 draw calls, waiting in TapCardIdle) 4.3 to 4.8 ms a frame, the empty frame 2.1
// to 2.6 ms (5 draw calls); the main thread's own share 0.8 and 0.25 ms, the rest is llvmpipe's
// rasterising threads, so at load 30 and more both figures grow several times.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ArStoryApp.h"
#include "platform/desktop/render/GlScreen.h"
#include "platform/engine/anim/Animator.h"

namespace wl {
namespace {

// The scene with the model placed, made on first use and kept for both benchmarks (ended by
// main).
std::unique_ptr<bench::ArStoryApp> g_app;

bool Waiting(const Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo().name.find("Idle") != std::string::npos;
}

bench::ArStoryApp* App(benchmark::State& state) {
    if (!g_app) {
        const bench::LargestStory& story = bench::Largest();
        if (story.name.empty()) {
            state.SkipWithError("no served story bundle loads");
            return nullptr;
        }
        g_app = std::make_unique<bench::ArStoryApp>(story.name, true);
        if (g_app->error.empty() && g_app->TapAndPlace() < 0)
            g_app->error = "the model never showed";
        // The story's first step played, until it waits for the child (an idle state; at most
        // 10 s), so that every measured frame is of the same state.
        GameObject* model = g_app->panel ? g_app->panel->wordObj.Get() : nullptr;
        const Animator* animator = model ? model->GetComponent<Animator>() : nullptr;
        for (int i = 0; animator && i < 100 && !Waiting(*animator); ++i)
            g_app->Frame(bench::kSetupStep);
    }
    if (!g_app->error.empty()) {
        state.SkipWithError(g_app->error.c_str());
        return nullptr;
    }
    GameObject* model = g_app->panel->wordObj.Get();
    if (!model) {
        state.SkipWithError("the story ended before the benchmark");
        return nullptr;
    }
    state.SetLabel(g_app->story);
    return g_app.get();
}

void Counters(benchmark::State& state, bench::ArStoryApp& app) {
    GlScreen& picture = app.screen->picture();
    state.counters["draw_calls"] = picture.renderer().drawCalls();
    state.counters["ui_commands"] = static_cast<double>(picture.uiList().commands.size());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StoryFrame_LargestModel(benchmark::State& state) {
    bench::ArStoryApp* app = App(state);
    if (!app) return;
    GameObject* model = app->panel->wordObj.Get();
    model->SetActive(true);
    for (auto _ : state) app->Frame();
    if (!app->panel->wordObj.Get())
        state.SkipWithError("the story ended while measured");
    else if (const Animator* animator = model->GetComponent<Animator>())
        state.SetLabel(app->story + " in " + animator->GetCurrentAnimatorStateInfo().name);
    state.counters["triangles"] = static_cast<double>(bench::Largest().triangles);
    Counters(state, *app);
}
BENCHMARK(BM_StoryFrame_LargestModel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoryFrame_Empty(benchmark::State& state) {
    bench::ArStoryApp* app = App(state);
    if (!app) return;
    GameObject* model = app->panel->wordObj.Get();
    model->SetActive(false);
    app->Frame();
    for (auto _ : state) app->Frame();
    model->SetActive(true);
    Counters(state, *app);
}
BENCHMARK(BM_StoryFrame_Empty)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wl

int main(int argc, char** argv) { return wl::bench::RunThenEnd(argc, argv, wl::g_app); }
