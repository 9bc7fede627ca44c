// The demo story bundle (samples/bundles/demo: a skinned shark with two clips, an animator
// whose Jump clip calls DemoEventLog, two colliders) from its file to an instantiated model:
// the asynchronous load as placement runs it (worker read and glTF decode, main-thread check,
// a frame to finish), and the same at once on one thread. The file is packed from the sources
// as the build packs it, with the app's classes registered.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/ClassRegistration.h"
#include "platform/desktop/bundle/BundlePacker.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/runtime/Engine.h"

namespace wl {
namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.f / 60.f;

// The packed demo bundle of this run, in a scratch folder removed at exit; empty when it
// could not be packed.
const std::string& DemoPath() {
    static const struct Scratch {
        std::string dir, file;
        Scratch() {
            std::string tmpl = (fs::temp_directory_path() / "wl-bench-XXXXXX").string();
            if (!::mkdtemp(tmpl.data())) return;
            dir = tmpl;
            const std::string demo = std::string(WORDLARK_DEFAULT_ROOT) + "/samples/bundles/demo";
            std::error_code ec;
            fs::create_directories(dir + "/source/media", ec);
            fs::copy_file(demo + "/bundle.json", dir + "/source/bundle.json", ec);
            fs::copy_file(demo + "/model.gltf", dir + "/source/media/model.gltf", ec);
            ClassRegistration::RegisterAll();
            if (BundlePacker::Pack(dir + "/source", dir + "/demo").empty()) file = dir + "/demo";
        }
        ~Scratch() {
            std::error_code ec;
            if (!dir.empty()) fs::remove_all(dir, ec);
        }
    } scratch;
    return scratch.file;
}

bool Prepare(benchmark::State& state) {
    Log::SetStdout(false);
    ClassRegistration::RegisterAll();
    ArchiveReader::Install(std::make_shared<ZipArchiveReader>());
    Engine::Instance().scenes().Activate("Bench", nlohmann::json::array());
    if (DemoPath().empty()) state.SkipWithError("the demo bundle did not pack");
    return !DemoPath().empty();
}

void BM_DemoBundleAsyncLoadToInstance(benchmark::State& state) {
    Engine engine;
    if (!Prepare(state)) return;
    for (auto _ : state) {
        auto request = AssetBundle::LoadFromFileAsync(DemoPath());
        while (!request->isDone) engine.Tick(kDt);
        if (!request->assetBundle) {
            state.SkipWithError(request->error.c_str());
            return;
        }
        GameObject* model = AssetBundle::Instantiate(request->assetBundle->LoadAsset("demo"));
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        request->assetBundle->Unload(true);
        engine.Tick(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemoBundleAsyncLoadToInstance)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DemoBundleLoadToInstanceOnOneThread(benchmark::State& state) {
    Engine engine;
    if (!Prepare(state)) return;
    for (auto _ : state) {
        auto bundle = AssetBundle::LoadFromFile(DemoPath());
        if (!bundle) {
            state.SkipWithError("the demo bundle did not load");
            return;
        }
        GameObject* model = AssetBundle::Instantiate(bundle->LoadAsset("demo"));
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        bundle->Unload(true);
        engine.Tick(kDt);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DemoBundleLoadToInstanceOnOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wl

BENCHMARK_MAIN();
