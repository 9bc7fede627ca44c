// The reading check's pinyin initials of a two-character prefix, beside glibc's converter opened
// once doing the same encoding; the capture component's per-frame loudness check on a running
// microphone recording, beside a bare peak of the same 16 samples read into a kept buffer.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ClassRegistration.h"
#include "dialogue/AudioVisualization.h"
#include "dialogue/HZ2PY.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/services/Services.h"
#include "shell/Global.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

namespace {

// The first two characters of a line, as the reading check hands them over.
const std::string kPrefix = "小明";

void BM_Unicode2PY_TwoCharacters(benchmark::State& state) {
    for (auto _ : state) {
        std::string py = wl::HZ2PY::Unicode2PY(kPrefix);
        benchmark::DoNotOptimize(py);
    }
    if (wl::HZ2PY::Unicode2PY(kPrefix) != "XM") state.SkipWithError("wrong initials");
}
BENCHMARK(BM_Unicode2PY_TwoCharacters);

// The baseline: iconv's CP936 encoding of the same prefix, then the same letter walk.
void BM_IconvOpenedOnce_TwoCharacters(benchmark::State& state) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        state.SkipWithError("iconv has no CP936");
        return;
    }
    std::string py;
    for (auto _ : state) {
        char out[16];
        std::string in = kPrefix;
        char* src = in.data();
        char* dst = out;
        size_t srcLeft = in.size(), dstLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        py = wl::HZ2PY::FromCodePage936({out, sizeof out - dstLeft});
        benchmark::DoNotOptimize(py);
    }
    iconv_close(cd);
    if (py != "XM") state.SkipWithError("wrong initials");
}
BENCHMARK(BM_IconvOpenedOnce_TwoCharacters);

// A capture component in microphone mode with its turn's check armed, the microphone hearing a
// child speaking at a level of 0.1 for a tenth of a second already.
struct Listening {
    wl::test::TempDir wav;
    wl::Engine engine;
    std::unique_ptr<wl::DesktopMicrophone> mic;
    wl::AudioVisualization* capture = nullptr;
    float volume = 0;
    Listening() {
        wl::Log::SetStdout(false);
        wl::ClassRegistration::RegisterAll();
        wl::test::WriteWav(wav.Path() + "/speech.wav", std::vector<float>(44100, 0.1f), 44100);
        mic = std::make_unique<wl::DesktopMicrophone>(
            wl::MicrophoneSource::Wav(wav.Path() + "/speech.wav"));
        wl::Services::microphone = mic.get();
        wl::Global::bASRValid = false;
        wl::Scene* scene = engine.scenes().Activate("Bench", nlohmann::json::array());
        auto go = std::make_unique<wl::GameObject>("capture");
        capture = go->AddComponent<wl::AudioVisualization>();
        capture->onAudioVolumeEvent.Subscribe([this](float v) { volume = v; });
        scene->AddRoot(std::move(go));
        engine.Tick(1.f / 60);
        capture->StartRecording();
        capture->StartCheck();
        for (int i = 0; i < 6; ++i) {
            mic->Advance(1.0 / 60);
            engine.Tick(1.f / 60);
        }
    }
    ~Listening() {
        engine.Reset();
        wl::Services::microphone = nullptr;
        wl::Global::ResetToDefaults();
    }
};

void BM_LoudnessCheck_PerFrame(benchmark::State& state) {
    Listening l;
    if (!l.capture->micClip || !l.capture->bCheck) state.SkipWithError("not listening");
    for (auto _ : state) l.capture->Update();
    state.counters["volume"] = l.volume;
}
BENCHMARK(BM_LoudnessCheck_PerFrame);

void BM_BarePeakOf16Samples(benchmark::State& state) {
    Listening l;
    const auto clip = l.capture->micClip;
    if (!clip) {
        state.SkipWithError("not listening");
        return;
    }
    std::vector<float> samples(16);
    const int offset = l.mic->GetPosition(l.capture->device) - 15;
    float peak = 0;
    for (auto _ : state) {
        clip->GetData(samples, offset);
        peak = 0;
        for (float s : samples) peak = std::max(peak, s);
        benchmark::DoNotOptimize(peak);
    }
    state.counters["peak"] = peak;
}
BENCHMARK(BM_BarePeakOf16Samples);

}  // namespace

BENCHMARK_MAIN();
