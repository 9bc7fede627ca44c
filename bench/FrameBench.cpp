// One frame of the engine loop and one scene teardown, each beside a plain loop in the same run:
// an empty scene; scenes of 500, 10 000 and 20 000 objects that each carry an updating
// component, a running routine and a tween; a plain loop doing the same arithmetic on an array
// (the floor the engine's bookkeeping is measured against); the unload of such a scene beside
// freeing one heap record per object. Counters: live heap blocks and bytes per object after the
// build, heap allocations per frame.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "app/ClassRegistration.h"
#include "platform/engine/anim/Ease.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/anim/Tweens.h"
#include "platform/engine/runtime/Engine.h"

namespace {
// Heap use of the benchmark's own thread, counted by the replaced global operators below (the
// engine allocates on the main thread; plain counters keep the count from costing much). The
// operators stay out of line so the compiler does not pair an inlined free() with a new.
thread_local long long t_blocks = 0, t_bytes = 0, t_allocs = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    ++t_blocks;
    ++t_allocs;
    t_bytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    if (!p) return;
    --t_blocks;
    t_bytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace wl {
namespace {

constexpr float kDt = 1.f / 60.f;

// Moves its object along a circle, as a small per-frame script would.
class Orbiter : public Component {
    WL_COMPONENT(Orbiter, Component)
public:
    float phase = 0;
    float speed = 1;
    float radius = 2;
    int ticks = 0;
    float glow = 0;
    void Update() override {
        phase += speed * Time::deltaTime();
        // Worked out before the store, as the plain loop does, so both make one sincos call.
        const float x = radius * std::cos(phase), y = radius * std::sin(phase);
        transform()->localPosition = {x, y, 0};
    }
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

void Setup() {
    static bool once = false;
    if (once) return;
    once = true;
    Log::SetStdout(false);
    ClassRegistration::RegisterAll();
}

// Live heap blocks and bytes per object added by building the scene.
struct HeapPerObject {
    double blocks = 0, bytes = 0;
};

HeapPerObject BuildScene(int objects) {
    Setup();
    Engine::Instance().Reset();
    Scene* s = Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
    const long long blocks0 = t_blocks, bytes0 = t_bytes;
    for (int i = 0; i < objects; ++i) {
        auto go = std::make_unique<GameObject>("O" + std::to_string(i));
        auto* o = go->AddComponent<Orbiter>();
        o->speed = 1 + i * 0.001f;
        s->AddRoot(std::move(go));
        o->StartCoroutine(o->Count());
        Tweens::Field(o, &o->glow, 1.f, 1000.f)->SetEase(Ease::InOutSine);
    }
    Engine::Instance().Tick(kDt);  // Start runs once
    if (objects == 0) return {};
    return {static_cast<double>(t_blocks - blocks0) / objects,
            static_cast<double>(t_bytes - bytes0) / objects};
}

void BM_EmptyFrame(benchmark::State& state) {
    BuildScene(0);
    for (auto _ : state) Engine::Instance().Tick(kDt);
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    HeapPerObject heap = BuildScene(n);
    const long long allocs0 = t_allocs;
    for (auto _ : state) Engine::Instance().Tick(kDt);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["heap_blocks_per_obj"] = heap.blocks;
    state.counters["heap_bytes_per_obj"] = heap.bytes;
    state.counters["allocs_per_frame"] =
        static_cast<double>(t_allocs - allocs0) / static_cast<double>(state.iterations());
    Engine::Instance().Reset();
}
BENCHMARK(BM_Frame)->Arg(500)->Arg(10000)->Arg(20000);

struct Plain {
    float phase = 0, speed = 1, radius = 2, x = 0, y = 0, z = 0;
    int ticks = 0;
    float glow = 0, elapsed = 0;
};

void BM_PlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Plain> items(n);
    for (int i = 0; i < n; ++i) items[i].speed = 1 + i * 0.001f;
    for (auto _ : state) {
        for (auto& p : items) {
            p.phase += p.speed * kDt;
            p.x = p.radius * std::cos(p.phase);
            p.y = p.radius * std::sin(p.phase);
            p.z = 0;
            ++p.ticks;
            p.elapsed += kDt;
            p.glow = EaseValue(Ease::InOutSine, p.elapsed / 1000.f);
        }
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainLoop)->Arg(500)->Arg(10000)->Arg(20000);

// Unloading the scene and the next frame, which drops what the scene left in the schedulers.
void BM_Teardown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BuildScene(n);
        state.ResumeTiming();
        Engine::Instance().scenes().Unload();
        Engine::Instance().Tick(kDt);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Teardown)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The floor for a teardown: freeing one heap record per object.
void BM_PlainTeardown(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<Plain>> items;
        items.reserve(n);
        for (int i = 0; i < n; ++i) items.push_back(std::make_unique<Plain>());
        state.ResumeTiming();
        items.clear();
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainTeardown)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl

int main(int argc, char** argv) {
    wl::Engine engine;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
