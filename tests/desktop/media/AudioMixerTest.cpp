/*
 * Mixes small hand-written sample lists and compares the output with sums worked out by hand. A
 * sound belongs to an owner, identified by address, and later calls to pause, stop, seek or
 * replace it use that same address. Each Mix call moves the playing voices on by the frames it
 * writes, so the order of the calls in a test decides which samples come next. The last test takes
 * the sound from a decoded video instead of a list.
 */
#include "platform/desktop/media/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/MediaFiles.h"
#include "platform/desktop/media/FfmpegClipDecoder.h"

namespace wl {
namespace {

// Mono at 10 samples a second keeps the arithmetic readable.
class AudioMixerTest : public ::testing::Test {
protected:
    static AudioMixer::Samples Ramp(std::vector<float> v) {
        return std::make_shared<const std::vector<float>>(std::move(v));
    }
    std::vector<float> Mix(size_t frames) {
        // Filled with 99 so that a frame the mixer fails to overwrite, or merely adds to, shows up
        // in the comparison.
        std::vector<float> out(frames, 99.f);
        mixer_.Mix(out.data(), frames);
        return out;
    }
    AudioMixer mixer_{{10, 1}};
    // Their values do not matter, only that their addresses differ.
    const int a_ = 0, b_ = 0;  // two owners
};

TEST_F(AudioMixerTest, VoicesAddUpWithTheirVolumesAndEndWithTheirSamples) {
    mixer_.Play(&a_, Ramp({0.1f, 0.2f, 0.3f}), 1, false);
    mixer_.Play(&b_, Ramp({0.5f, 0.5f}), 0.5f, false);
    // 0.1 + 0.5 * 0.5 = 0.35 and 0.2 + 0.25 = 0.45; then the shorter voice is over, and the fourth
    // frame is silence.
    EXPECT_EQ(Mix(4), (std::vector<float>{0.35f, 0.45f, 0.3f, 0}));
    EXPECT_EQ(mixer_.voiceCount(), 0u);
    EXPECT_EQ(Mix(2), (std::vector<float>{0, 0}));
}

TEST_F(AudioMixerTest, LoopsWrapAndPlayingAgainReplacesTheOwnersSound) {
    mixer_.Play(&a_, Ramp({0.1f, 0.2f}), 1, true);
    EXPECT_EQ(Mix(5), (std::vector<float>{0.1f, 0.2f, 0.1f, 0.2f, 0.1f}));
    // The loop would go on with 0.2 here; hearing 0.4 and then 0 shows that it is gone, not mixed
    // in.
    mixer_.Play(&a_, Ramp({0.4f}), 1, false, 0);
    EXPECT_EQ(Mix(2), (std::vector<float>{0.4f, 0}));
}

TEST_F(AudioMixerTest, StartTimeOneShotsPauseAndStop) {
    mixer_.Play(&a_, Ramp({0.1f, 0.2f, 0.3f, 0.4f}), 1, false, 0.2);  // from sample 2
    mixer_.PlayOneShot(&a_, Ramp({0.5f}), 1);
    // 0.2 s at 10 samples a second is sample 2, so 0.3 + 0.5 = 0.8: a one-shot sounds beside its
    // owner's main sound and does not replace it.
    EXPECT_EQ(Mix(1), (std::vector<float>{0.8f}));
    mixer_.SetPaused(&a_, true);
    EXPECT_EQ(Mix(1), (std::vector<float>{0}));
    mixer_.SetPaused(&a_, false);
    EXPECT_EQ(Mix(1), (std::vector<float>{0.4f}));  // resumed where it stood
    // A looping voice does not run out by itself, so the count of 0 has to come from Stop.
    mixer_.Play(&b_, Ramp({0.1f, 0.1f}), 1, true);
    mixer_.Stop(&b_);
    EXPECT_EQ(mixer_.voiceCount(), 0u);
}

TEST_F(AudioMixerTest, LoudSumsAreClipped) {
    mixer_.Play(&a_, Ramp({0.9f, -0.9f}), 1, false);
    mixer_.Play(&b_, Ramp({0.9f, -0.9f}), 1, false);
    EXPECT_EQ(Mix(2), (std::vector<float>{1, -1}));
}

TEST(AudioMixerVideoTest, VideoTrackIsHeardFromItsClipTime) {
    FfmpegClipDecoder clip({8000, 1});
    std::string error;
    ASSERT_TRUE(clip.Open(test::SourcePath("tests/fixtures/clip-64x48-10fps-2s.mp4"), error))
        << error;
    clip.WaitForAudio();
    std::vector<float> track(800);
    ASSERT_EQ(clip.ReadAudio(8000, track.data(), 800), 800u);  // one second in
    AudioMixer mixer({8000, 1});
    int player = 0;
    mixer.AttachVideo(&player, &clip, 1.0, 0.5f);
    std::vector<float> out(800);
    mixer.Mix(out.data(), 800);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], track[i] * 0.5f);
    // The first Mix moved the track on by 0.1 s; seeking back must give the same samples again.
    mixer.SeekVideo(&player, 1.0);
    mixer.Mix(out.data(), 800);
    EXPECT_FLOAT_EQ(out[10], track[10] * 0.5f);
    mixer.DetachVideo(&player);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace wl
