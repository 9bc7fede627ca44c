/*
 * Checks WAV loading and conversion, a microphone fed from a file, and an audio output driven by
 * cues. The expected sound comes from WavSamples::Load at the rate in use, so the microphone and
 * mixer checks rest on the loader being right. Time moves only when a test calls Advance or Mix,
 * which makes sample positions exact and independent of the wall clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/MediaFiles.h"
#include "platform/desktop/media/SdlAudioOutput.h"
#include "platform/desktop/media/SdlMicrophone.h"
#include "platform/desktop/media/WavSamples.h"

namespace wl {
namespace {

const std::string kTone = test::SourcePath("tests/fixtures/tone-8k-mono-0.25s.wav");

TEST(WavSamplesTest, ToneConvertsToTheOutputRateAndChannels) {
    // A quarter second at 8 kHz is 2000 mono samples; at 48 kHz it is 12000 frames, stored
    // interleaved as 24000 floats. Input sample i therefore meets output index 12 * i.
    auto loaded8k = WavSamples::Load(kTone, 8000, 1);
    auto loaded48k = WavSamples::Load(kTone, 48000, 2);
    ASSERT_TRUE(loaded8k) << loaded8k.error();
    ASSERT_TRUE(loaded48k) << loaded48k.error();
    const std::vector<float>& at8k = *loaded8k;
    const std::vector<float>& at48k = *loaded48k;
    EXPECT_EQ(at8k.size(), 2000u);
    EXPECT_EQ(at48k.size(), 12000u * 2);
    for (size_t i = 0; i < at48k.size(); i += 2) ASSERT_EQ(at48k[i], at48k[i + 1]);
    // Every sixth output frame sits exactly on an input sample.
    for (size_t i = 0; i < 1990; ++i) ASSERT_FLOAT_EQ(at48k[i * 12], at8k[i]);
    float peak = 0;
    for (float v : at8k) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.f);
}

TEST(WavSamplesTest, ChannelsMixDownAndSpreadOut) {
    // Each interleaved frame averages to one sample: (0.2 + 0.4) / 2 = 0.3 and (-0.2 + 0) / 2 =
    // -0.1.
    const std::vector<float> stereo = {0.2f, 0.4f, -0.2f, 0.0f};
    EXPECT_EQ(WavSamples::Convert(stereo, 10, 2, 10, 1), (std::vector<float>{0.3f, -0.1f}));
    EXPECT_EQ(WavSamples::Convert({0.5f}, 10, 1, 10, 2), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_TRUE(WavSamples::Convert({}, 10, 1, 20, 1).empty());
}

TEST(WavSamplesTest, FilesThatAreNoWavAreRefused) {
    auto out = WavSamples::Load(test::SourcePath("CMakeLists.txt"), 8000, 1);
    ASSERT_FALSE(out);
    EXPECT_NE(out.error().find("CMakeLists.txt: not a readable WAV file"), std::string::npos);
}

TEST(SdlMicrophoneTest, WavFileArrivesAsVirtualTimePasses) {
    auto loaded = WavSamples::Load(kTone, 16000, 1);
    ASSERT_TRUE(loaded) << loaded.error();
    const std::vector<float>& tone = *loaded;
    std::string error;
    SdlMicrophone mic(16000);
    ASSERT_TRUE(mic.OpenWav(kTone, error)) << error;
    EXPECT_TRUE(mic.recording());
    EXPECT_EQ(mic.available(), 0u);
    // 0.1 s at 16000 Hz makes 1600 samples available. Reads take them in order and return what is
    // left when asked for more: 1000, then 600.
    mic.Advance(0.1);
    ASSERT_EQ(mic.available(), 1600u);
    std::vector<float> got(4000);
    ASSERT_EQ(mic.Read(got.data(), 1000), 1000u);
    ASSERT_EQ(mic.Read(got.data() + 1000, 4000), 600u);
    EXPECT_EQ(std::vector<float>(got.begin(), got.begin() + 1600),
              std::vector<float>(tone.begin(), tone.begin() + 1600));
    mic.Advance(1.0);  // past the file's end the room is quiet
    std::vector<float> rest(20000);
    size_t n = mic.Read(rest.data(), rest.size());
    EXPECT_EQ(n, 16000u);
    // At 16 kHz the tone has 4000 samples, 1600 of them already read, so its last one lands at
    // index 2399 and silence follows.
    EXPECT_EQ(rest[tone.size() - 1600 - 1], tone.back());
    EXPECT_EQ(rest[n - 1], 0.f);
    mic.Close();
    EXPECT_FALSE(mic.recording());
}

TEST(SdlAudioOutputTest, AudioSourceCuesDriveTheMixer) {
    SdlAudioOutput out({8000, 1});
    auto clip = AudioClip::FromFile(kTone);
    ASSERT_TRUE(clip);
    int source = 0;  // stands in for the source's address; cues only use it as a key
    using Kind = AudioSource::Cue::Kind;
    // The null source and the address of `source` are separate keys, so two voices play; at
    // volumes 1 and 0.5 they sum to 1.5 times the tone.
    out.HandleCue({Kind::Play, nullptr, clip, 1});
    out.HandleCue({Kind::OneShot, reinterpret_cast<AudioSource*>(&source), clip, 0.5f});
    EXPECT_EQ(out.mixer().voiceCount(), 2u);
    std::vector<float> mixed(100);
    auto loaded = WavSamples::Load(kTone, 8000, 1);
    ASSERT_TRUE(loaded);
    const std::vector<float>& tone = *loaded;
    out.mixer().Mix(mixed.data(), 100);
    EXPECT_FLOAT_EQ(mixed[50], std::clamp(tone[50] * 1.5f, -1.f, 1.f));
    // Pausing the null key leaves the one-shot playing on from sample 100, where the first Mix
    // stopped.
    out.HandleCue({Kind::Pause, nullptr, nullptr, 0});
    out.mixer().Mix(mixed.data(), 100);
    EXPECT_FLOAT_EQ(mixed[0], tone[100] * 0.5f);
    out.HandleCue({Kind::Stop, nullptr, nullptr, 0});
    out.HandleCue({Kind::Stop, reinterpret_cast<AudioSource*>(&source), nullptr, 0});
    EXPECT_EQ(out.mixer().voiceCount(), 0u);
}

TEST(SdlAudioOutputTest, InstallsItselfAsTheSourcesOutput) {
    {
        // The hook is static and outlives the output, so destroying the output has to empty it;
        // the inner scope ends its life before the second check.
        SdlAudioOutput out;
        out.Install();
        EXPECT_TRUE(static_cast<bool>(AudioSource::outputHook));
    }
    EXPECT_FALSE(static_cast<bool>(AudioSource::outputHook));
}

}  // namespace
}  // namespace wl
