// One frame of the engine loop: an empty scene, a scene of 500 objects that each carry an
// updating component, a running routine and a tween, and a plain loop doing the same
// arithmetic on an array (the floor the engine's bookkeeping is measured against).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/ClassRegistration.h"
#include "platform/engine/anim/Ease.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/anim/Tweens.h"

namespace wl {
namespace {

constexpr int kObjects = 500;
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
        transform()->localPosition = {radius * std::cos(phase), radius * std::sin(phase), 0};
    }
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

void BuildScene(bool populated) {
    Engine::Instance().Reset();
    Scene* s = Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
    if (!populated) return;
    for (int i = 0; i < kObjects; ++i) {
        auto go = std::make_unique<GameObject>("O" + std::to_string(i));
        auto* o = go->AddComponent<Orbiter>();
        o->speed = 1 + i * 0.001f;
        GameObject* raw = s->AddRoot(std::move(go));
        (void)raw;
        o->StartCoroutine(o->Count());
        Tweens::Field(o, &o->glow, 1.f, 1000.f)->SetEase(Ease::InOutSine);
    }
    Engine::Instance().Tick(kDt);  // Start runs once
}

void Setup() {
    static bool once = false;
    if (once) return;
    once = true;
    Log::SetStdout(false);
    ClassRegistration::RegisterAll();
}

void BM_EmptyFrame(benchmark::State& state) {
    Setup();
    BuildScene(false);
    for (auto _ : state) Engine::Instance().Tick(kDt);
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame500Objects(benchmark::State& state) {
    Setup();
    BuildScene(true);
    for (auto _ : state) Engine::Instance().Tick(kDt);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Frame500Objects);

struct Plain {
    float phase = 0, speed = 1, radius = 2, x = 0, y = 0, z = 0;
    int ticks = 0;
    float glow = 0, elapsed = 0;
};

void BM_PlainLoop500(benchmark::State& state) {
    std::vector<Plain> items(kObjects);
    for (int i = 0; i < kObjects; ++i) items[i].speed = 1 + i * 0.001f;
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
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainLoop500);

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
