// A story bundle from its file to an instantiated model: the asynchronous load as placement runs
// it (worker read, main-thread check, a frame to finish), the same at once on one thread, and
// beside them the floor: libzip opening the file and inflating every entry, nothing else.
// The bundle: a model of 200 objects (a mesh, a renderer with the bundle's material, a probe
// each), an animator with a clip, a 1 MB sound and 2 MB of stored picture bytes.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/desktop/bundle/ZipArchive.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/desktop/bundle/ZipWriter.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/BundleFixture.h"

namespace wl {
namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kObjects = 200;

// The bundle file of this run, in a scratch folder removed at exit.
const std::string& BundlePath() {
    static const struct Scratch {
        std::string dir, file;
        Scratch() {
            std::string tmpl = (std::filesystem::temp_directory_path() / "wl-bench-XXXXXX").string();
            if (!::mkdtemp(tmpl.data())) return;
            dir = tmpl;
            file = dir + "/shark";
            test::BundleFixture f = test::BundleFixture::Story(1 << 19);
            auto& body = f.Model()["children"][0]["children"];
            for (int i = 0; i < kObjects; ++i)
                body.push_back(
                    {{"name", "Part" + std::to_string(i)},
                     {"transform", {{"localPosition", {i * 0.01, 0, 0}}}},
                     {"components",
                      {{{"type", "MeshFilter"}, {"fields", {{"mesh", "Cube"}}}},
                       {{"type", "MeshRenderer"}, {"fields", {{"sharedMaterial", "SharkSkin"}}}},
                       {{"type", "Probe"}, {"fields", {{"tag", "part"}}}}}}});
            std::string picture(2 << 20, '\0');
            for (size_t i = 0; i < picture.size(); ++i)
                picture[i] = static_cast<char>((i * 2654435761u) >> 13);
            f.media["media/poster.png"] = picture;
            if (!ZipWriter::WriteAtomic(file, f.Files())) file.clear();
        }
        ~Scratch() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } scratch;
    return scratch.file;
}

void Prepare() {
    Log::SetStdout(false);
    test::BundleFixture::RegisterClasses();
    ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
    Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
}

void BM_BundleAsyncLoadToInstance(benchmark::State& state) {
    Engine engine;
    Prepare();
    const std::string& path = BundlePath();
    for (auto _ : state) {
        auto request = AssetBundle::LoadFromFileAsync(path);
        while (!request->isDone) engine.Tick(kDt);
        if (!request->assetBundle) {
            state.SkipWithError(request->error.c_str());
            return;
        }
        GameObject* model = AssetBundle::Instantiate(request->assetBundle->LoadAsset("shark"));
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        request->assetBundle->Unload(true);
        engine.Tick(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BundleAsyncLoadToInstance)->Unit(benchmark::kMillisecond);

void BM_BundleLoadToInstanceOnOneThread(benchmark::State& state) {
    Engine engine;
    Prepare();
    const std::string& path = BundlePath();
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(path);
        if (!bundle) {
            state.SkipWithError("bundle did not load");
            return;
        }
        GameObject* model = AssetBundle::Instantiate(bundle->LoadAsset("shark"));
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        bundle->Unload(true);
        engine.Tick(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BundleLoadToInstanceOnOneThread)->Unit(benchmark::kMillisecond);

// Only the instancing of a loaded bundle's model (placement's step after the load).
void BM_BundleInstantiateOnly(benchmark::State& state) {
    Engine engine;
    Prepare();
    auto bundle = AssetBundle::LoadFromFile(BundlePath());
    if (!bundle) {
        state.SkipWithError("bundle did not load");
        return;
    }
    auto model = bundle->LoadAsset("shark");
    for (auto _ : state) {
        GameObject* go = AssetBundle::Instantiate(model);
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        Destroy(go);
        engine.Tick(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BundleInstantiateOnly)->Unit(benchmark::kMillisecond);

void BM_BareZipInflateAll(benchmark::State& state) {
    const std::string& path = BundlePath();
    for (auto _ : state) {
        auto archive = ZipArchive::OpenFile(path, {});
        if (!archive) {
            state.SkipWithError(archive.error().c_str());
            return;
        }
        for (size_t i = 0; i < (**archive).entries().size(); ++i)
            benchmark::DoNotOptimize((**archive).Read(i));
    }
}
BENCHMARK(BM_BareZipInflateAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
