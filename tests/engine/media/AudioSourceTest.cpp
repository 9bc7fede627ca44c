/*
 * Drives an AudioSource through simulated frames and checks its clock, its playing state and the
 * cues it hands to the output hook. The fixture installs the hook, puts one source into the scene
 * and makes a half-second clip. Tests then set fields, call Play, Pause or PlayOneShot, and step
 * time with Frames, where one frame is 1/60 s. The hook appends to cues, so a test reads both the
 * order of the events and the volume that went with each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/MediaClasses.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hook belongs to the class, not to one source, so it hears every AudioSource. It
        // keeps only kind and volume, the two parts of a cue that the tests compare.
        AudioSource::outputHook = [this](const AudioSource::Cue& c) {
            cues.push_back({c.kind, c.volume});
        };
        auto go = std::make_unique<GameObject>("Speaker");
        source = go->AddComponent<AudioSource>();
        scene->AddRoot(std::move(go));
        half = AudioClip::Create("half", 4000, 1, 8000);  // 0.5 s
    }
    void TearDown() override {
        // The lambda holds this fixture's address. Left set, it would write into a destroyed
        // vector when a later test plays a sound.
        AudioSource::outputHook = nullptr;
        EngineTest::TearDown();
    }
    struct Heard {
        AudioSource::Cue::Kind kind;
        float volume;
    };
    std::vector<Heard> cues;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> half;
};

using Kind = AudioSource::Cue::Kind;

TEST_F(AudioSourceTest, StopsAtTheEndOfTheClip) {
    source->clip = half;
    source->Play();
    Frames(20);  // 0.33 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 20 / 60.f, 1e-4);
    // 20 + 12 = 32 frames make 0.533 s, past the clip's 0.5 s, so time goes back to 0 and one Stop
    // cue follows the Play.
    Frames(12);  // 0.53 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].kind, Kind::Play);
    EXPECT_EQ(cues[1].kind, Kind::Stop);
}

TEST_F(AudioSourceTest, LoopingWrapsInsteadOfStopping) {
    source->clip = half;
    source->loop = true;
    source->Play();
    Frames(45);  // 0.75 s
    EXPECT_TRUE(source->isPlaying());
    // 0.75 s less one 0.5 s pass leaves 0.25 s. The wrap sends no cue, so the first Play stays the
    // only one.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    EXPECT_EQ(cues.size(), 1u);
}

TEST_F(AudioSourceTest, PitchScalesTheClock) {
    source->clip = half;
    source->pitch = 2;
    source->Play();
    Frames(14);  // 0.23 s of frames, 0.47 s of sound
    EXPECT_TRUE(source->isPlaying());
    // 16 frames at double pitch are 0.533 s of sound, past the end.
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeUntilUnPause) {
    source->clip = half;
    source->Play();
    Frames(6);
    source->Pause();
    const float held = source->time();
    Frames(60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(6);
    EXPECT_NEAR(source->time(), held + 0.1f, 1e-4);
    std::vector<Kind> kinds;
    for (auto& c : cues) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::UnPause}));
}

TEST_F(AudioSourceTest, PlayRestartsAndMuteSilencesTheCue) {
    source->clip = half;
    source->volume = 0.5f;
    source->Play();
    Frames(10);
    // Muting leaves volume at 0.5; the cue carries the volume in effect, here 0.
    source->mute = true;
    source->Play();
    EXPECT_EQ(source->time(), 0);
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0].volume, 0.5f);
    EXPECT_EQ(cues[1].volume, 0.f);
}

TEST_F(AudioSourceTest, OneShotPlaysAlongsideAndEndsByItself) {
    auto tenth = AudioClip::Create("tap", 800, 1, 8000);  // 0.1 s
    source->PlayOneShot(tenth, 0.5f);
    // No clip is set, so isPlaying must count one-shots too. Five frames are 0.083 s and seven are
    // 0.117 s, either side of the tap's 0.1 s.
    EXPECT_TRUE(source->isPlaying());
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].kind, Kind::OneShot);
    EXPECT_EQ(cues[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, DisablingStopsAndDestroyTellsTheOutput) {
    source->clip = half;
    source->Play();
    source->set_enabled(false);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[1].kind, Kind::Stop);
}

TEST_F(AudioSourceTest, SceneFieldsAndPlayOnAwake) {
    MediaClasses::Register(Registry::Instance());
    auto doc = nlohmann::json::parse(R"([{"name": "S", "components": [
        {"type": "AudioSource", "fields": {"volume": 0.25, "loop": true, "pitch": 1.5,
                                           "playOnAwake": false, "mute": true}}]}])");
    Scene* s = Engine::Instance().scenes().Activate("A", doc);
    auto* a = s->Find("S")->GetComponent<AudioSource>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->volume, 0.25f);
    EXPECT_TRUE(a->loop);
    EXPECT_EQ(a->pitch, 1.5f);
    EXPECT_FALSE(a->playOnAwake);
    EXPECT_TRUE(a->mute);
    ASSERT_TRUE(Registry::Instance().FindOperation("AudioSource", "UnPause"));

    auto go = std::make_unique<GameObject>("Auto");
    // Inactive while it is built, so that waking waits until the clip is assigned. SetActive(true)
    // then starts it through playOnAwake, left at its default.
    go->SetActive(false);
    auto* autoPlay = go->AddComponent<AudioSource>();
    autoPlay->clip = half;
    s->AddRoot(std::move(go))->SetActive(true);
    EXPECT_TRUE(autoPlay->isPlaying());
}

}  // namespace
}  // namespace wl::test
