// The engine's animator step for 200 animated objects, two ways: 200 animators, each playing a
// clip of three curves (position, rotation, scale) on its own object, and one model whose single
// animator plays a clip that moves 200 of its transforms (position and rotation each). Keys are
// 31 per curve over a 1 s loop, as a clip sampled at 30 fps has them. Beside them, the whole
// frame with the 200 animators, and a plain loop that samples the same 600 curves into an array
// (the floor: no objects, no binding, no state machine).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ClassRegistration.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/CurveSampler.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/runtime/Engine.h"

namespace wl {
namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kObjects = 200;
constexpr int kKeys = 31;

AnimationCurve MakeCurve(const std::string& path, AnimationCurve::Property p, float phase) {
    AnimationCurve c;
    c.path = path;
    c.property = p;
    for (int k = 0; k < kKeys; ++k) {
        const float t = static_cast<float>(k) / (kKeys - 1);
        const float a = 6.2831853f * t + phase;
        c.times.push_back(t);
        if (p == AnimationCurve::Property::Rotation)
            c.values.push_back({0, std::sin(a / 2), 0, std::cos(a / 2)});
        else if (p == AnimationCurve::Property::Scale)
            c.values.push_back(glm::vec4(1 + 0.2f * std::sin(a)));
        else
            c.values.push_back({std::cos(a), std::sin(a), 0, 0});
    }
    return c;
}

std::shared_ptr<AnimatorController> Loop(std::shared_ptr<AnimationClip> clip) {
    clip->length = 1;
    clip->loop = true;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Loop", std::move(clip));
    return c;
}

// A scene in the current engine, which each benchmark makes for itself.
Scene* FreshScene() {
    Log::SetStdout(false);
    ClassRegistration::RegisterAll();
    return Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
}

void Build200Animators() {
    Scene* s = FreshScene();
    auto clip = std::make_shared<AnimationClip>();
    using P = AnimationCurve::Property;
    for (P p : {P::Position, P::Rotation, P::Scale}) clip->curves.push_back(MakeCurve("", p, 0));
    auto controller = Loop(clip);
    for (int i = 0; i < kObjects; ++i) {
        auto go = std::make_unique<GameObject>("O" + std::to_string(i));
        auto* a = go->AddComponent<Animator>();
        a->SetController(controller);
        a->speed = 1 + i * 0.001f;  // every animator at its own place on the clip
        s->AddRoot(std::move(go));
    }
    Engine::Instance().Tick(kDt);  // start, enter the state and bind
}

void BuildOneModel() {
    Scene* s = FreshScene();
    auto root = std::make_unique<GameObject>("Model");
    auto clip = std::make_shared<AnimationClip>();
    for (int i = 0; i < kObjects; ++i) {
        // Ten limbs of twenty bones, each below the one before: paths as a skeleton has them.
        const int limb = i / 20, bone = i % 20;
        std::string path = "Limb" + std::to_string(limb);
        for (int b = 1; b <= bone; ++b) path += "/Bone" + std::to_string(b);
        GameObject* parent = root.get();
        if (bone == 0) {
            parent->AddChild(std::make_unique<GameObject>("Limb" + std::to_string(limb)));
        } else {
            parent = root->Find(path.substr(0, path.rfind('/')));
            parent->AddChild(std::make_unique<GameObject>("Bone" + std::to_string(bone)));
        }
        clip->curves.push_back(MakeCurve(path, AnimationCurve::Property::Position, i * 0.1f));
        clip->curves.push_back(MakeCurve(path, AnimationCurve::Property::Rotation, i * 0.1f));
    }
    root->AddComponent<Animator>()->SetController(Loop(clip));
    s->AddRoot(std::move(root));
    Engine::Instance().Tick(kDt);
}

void BM_AnimatorStep_200Animators(benchmark::State& state) {
    Engine engine;
    Build200Animators();
    for (auto _ : state) Engine::Instance().animators().Tick(kDt);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_AnimatorStep_200Animators);

void BM_AnimatorStep_OneModel200Transforms(benchmark::State& state) {
    Engine engine;
    BuildOneModel();
    for (auto _ : state) Engine::Instance().animators().Tick(kDt);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_AnimatorStep_OneModel200Transforms);

void BM_Frame_200Animators(benchmark::State& state) {
    Engine engine;
    Build200Animators();
    for (auto _ : state) Engine::Instance().Tick(kDt);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_Frame_200Animators);

void BM_PlainSample600Curves(benchmark::State& state) {
    std::vector<AnimationCurve> curves;
    using P = AnimationCurve::Property;
    for (int i = 0; i < kObjects; ++i)
        for (P p : {P::Position, P::Rotation, P::Scale}) curves.push_back(MakeCurve("", p, 0));
    std::vector<glm::vec4> out(curves.size());
    std::vector<double> times(kObjects, 0);
    for (auto _ : state) {
        for (int i = 0; i < kObjects; ++i) {
            times[i] += kDt * (1 + i * 0.001);
            const float at = static_cast<float>(times[i] - std::floor(times[i]));
            for (int k = 0; k < 3; ++k) out[i * 3 + k] = CurveSampler::Sample(curves[i * 3 + k], at);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainSample600Curves);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
