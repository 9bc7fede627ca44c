// Ray casts as a child's tap makes them. One mesh collider of 50 000 triangles (a lumpy ball
// on a turned, non-uniformly scaled object): random rays that hit it and random rays that pass
// close beside it, through Physics::Raycast over the scene; beside them one ray against every
// triangle with no tree (the floor the tree saves from), and the build of the tree. Then a
// story-sized scene: 50 colliders (boxes, balls, small meshes) among 200 objects, tapped at
// random screen points through the main camera.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/core/GlmMath.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/world/BoxCollider.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/MeshBvh.h"
#include "platform/engine/world/MeshCollider.h"
#include "platform/engine/world/Physics.h"
#include "platform/engine/world/SphereCollider.h"
#include "tests/support/TestMeshes.h"

namespace wl {
namespace {

constexpr int kRays = 1024;

// 125 rings × 200 slices × 2.
std::shared_ptr<Mesh> BigMesh() {
    static const auto mesh = test::LumpySphere(125, 200, 0.05f);
    return mesh;
}

GameObject* AddRoot(Scene* s, const std::string& name, Vector3 position) {
    auto go = std::make_unique<GameObject>(name);
    go->transform()->localPosition = position;
    return s->AddRoot(std::move(go));
}

// The scene with the big mesh's object; rays that hit (aimed at its surface, from all round)
// or pass close beside it (through its bounds, past its surface).
struct MeshScene {
    std::vector<Ray> hits, misses;
    MeshScene() {
        Scene* s = Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
        GameObject* go = AddRoot(s, "model", {0, 0, 10});
        go->transform()->localRotation = Transform::Euler(10, 30, 0);
        go->transform()->localScale = {2, 1.5f, 2};
        go->AddComponent<MeshCollider>()->set_sharedMesh(BigMesh());
        const glm::vec3 centre(0, 0, 10);
        const float reach = 2 * 1.05f;  // largest scale × largest radius
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> unit(-1, 1), weight(0, 1), beside(0.7f, 1.1f);
        const Mesh& mesh = *BigMesh();
        std::uniform_int_distribution<size_t> triangle(0, mesh.indices.size() / 3 - 1);
        auto onSphere = [&] { return glm::normalize(glm::vec3(unit(rng), unit(rng), unit(rng))); };
        // A point inside a random triangle (corners and edges would make grazing rays that
        // touch the surface in one point).
        auto onSurface = [&] {
            const size_t t = triangle(rng);
            float u = weight(rng), v = weight(rng);
            if (u + v > 1) u = 1 - u, v = 1 - v;
            const glm::vec3 a = mesh.positions[mesh.indices[3 * t]];
            const glm::vec3 p = a + u * (mesh.positions[mesh.indices[3 * t + 1]] - a) +
                                v * (mesh.positions[mesh.indices[3 * t + 2]] - a);
            return GlmMath::ToGlm(go->transform()->TransformPoint(GlmMath::FromGlm(p)));
        };
        for (int i = 0; i < kRays; ++i) {
            const glm::vec3 o = centre + onSphere() * (2.5f * reach);
            const glm::vec3 target = onSurface();
            hits.push_back({GlmMath::FromGlm(o), GlmMath::FromGlm(glm::normalize(target - o))});
        }
        // Close misses: through the bounding box, past the surface.
        for (int tries = 0; misses.size() < hits.size() && tries < 100 * kRays; ++tries) {
            const glm::vec3 u = onSphere();
            const glm::vec3 w = glm::normalize(glm::cross(u, onSphere()));
            const glm::vec3 o = centre + u * (2.5f * reach);
            const glm::vec3 target = centre + w * (beside(rng) * reach);
            Ray ray{GlmMath::FromGlm(o), GlmMath::FromGlm(glm::normalize(target - o))};
            RaycastHit h;
            if (!Physics::Raycast(ray, h)) misses.push_back(ray);
        }
    }
};

// cast(i, hit) for i = 0, 1, ... n − 1 over and over; the first call, before the clock runs,
// builds the trees.
template <class Cast>
void Repeat(benchmark::State& state, size_t n, Cast cast) {
    if (n == 0) return state.SkipWithError("no rays of that kind");
    RaycastHit first;
    cast(0, first);
    size_t i = 0;
    int hit = 0;
    for (auto _ : state) {
        RaycastHit h;
        hit += cast(i++ % n, h);
        benchmark::DoNotOptimize(h.distance);
    }
    state.counters["hit_fraction"] = double(hit) / double(state.iterations());
    state.counters["rays"] = double(n);
}

void CastAll(benchmark::State& state, const std::vector<Ray>& rays) {
    Repeat(state, rays.size(), [&](size_t i, RaycastHit& h) { return Physics::Raycast(rays[i], h); });
}

void BM_Raycast50kTriangles_Hit(benchmark::State& state) {
    Engine engine;
    MeshScene scene;
    CastAll(state, scene.hits);
}
BENCHMARK(BM_Raycast50kTriangles_Hit)->Unit(benchmark::kMicrosecond);

void BM_Raycast50kTriangles_Miss(benchmark::State& state) {
    Engine engine;
    MeshScene scene;
    CastAll(state, scene.misses);
}
BENCHMARK(BM_Raycast50kTriangles_Miss)->Unit(benchmark::kMicrosecond);

// The same hitting rays in the mesh's own space against every triangle, no tree.
void BM_BruteForce50kTriangles(benchmark::State& state) {
    const Mesh& m = *BigMesh();
    std::mt19937 rng(6);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::vector<glm::vec3> origins;
    for (int i = 0; i < 64; ++i) origins.push_back(glm::normalize(glm::vec3(unit(rng), unit(rng), unit(rng))) * 5.f);
    size_t r = 0;
    for (auto _ : state) {
        const glm::vec3 o = origins[r++ % origins.size()], d = -o;
        float best = INFINITY;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const glm::vec3 a = m.positions[m.indices[i]];
            const glm::vec3 ab = m.positions[m.indices[i + 1]] - a, ac = m.positions[m.indices[i + 2]] - a;
            const glm::vec3 p = glm::cross(d, ac);
            const float det = glm::dot(ab, p);
            if (det == 0) continue;
            const glm::vec3 s = o - a;
            const float u = glm::dot(s, p) / det;
            if (u < 0 || u > 1) continue;
            const glm::vec3 q = glm::cross(s, ab);
            const float v = glm::dot(d, q) / det, t = glm::dot(ac, q) / det;
            if (v >= 0 && u + v <= 1 && t >= 0 && t < best) best = t;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_BruteForce50kTriangles)->Unit(benchmark::kMicrosecond);

void BM_BuildTree50kTriangles(benchmark::State& state) {
    const Mesh& m = *BigMesh();
    int depth = 0;
    for (auto _ : state) {
        MeshBvh tree(m);
        depth = tree.depth();
        benchmark::DoNotOptimize(tree);
    }
    state.counters["depth"] = depth;
}
BENCHMARK(BM_BuildTree50kTriangles)->Unit(benchmark::kMillisecond);

// 200 objects on a 20 × 10 grid 12 units in front of the camera, every fourth with a
// collider (boxes, balls and 192-triangle meshes in turn), each collider's object under a
// parent; taps at random screen points.
void BM_TapScreenPoint50Colliders(benchmark::State& state) {
    Engine engine;
    Scene* s = Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
    Screen::SetSize(1080, 1920);
    AddRoot(s, "camera", {0, 0, 0})->AddComponent<Camera>();
    const auto small = test::LumpySphere(8, 12, 0.1f);
    int colliders = 0;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = AddRoot(s, "object", {float(i % 10) - 4.5f, float(i / 10) - 9.5f, 12});
        if (i % 4) continue;
        auto child = std::make_unique<GameObject>("part");
        child->transform()->localRotation = Transform::Euler(0, float(i), 0);
        GameObject* part = go->AddChild(std::move(child));
        switch (colliders++ % 3) {
            case 0: part->AddComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f}; break;
            case 1: part->AddComponent<SphereCollider>()->radius = 0.45f; break;
            default: part->AddComponent<MeshCollider>()->set_sharedMesh(small); break;
        }
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    std::vector<Vector2> taps;
    for (int i = 0; i < kRays; ++i) taps.push_back({x(rng), y(rng)});
    Repeat(state, taps.size(),
           [&](size_t i, RaycastHit& h) { return Physics::RaycastScreenPoint(taps[i], h); });
    state.counters["colliders"] = colliders;
}
BENCHMARK(BM_TapScreenPoint50Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
