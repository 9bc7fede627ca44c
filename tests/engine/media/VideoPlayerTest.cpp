/*
 * Steps a VideoPlayer frame by frame and checks its clock, its state and the two events it raises,
 * prepareCompleted and loopPointReached. The fixture counts both events and notes the time seen
 * inside the end event. Most tests use a bare clip with nothing but a duration, since playback
 * here depends on time and not on pictures. Each assigns the clip, calls Play or Prepare, and
 * advances with Frames at 1/60 s a frame. The last loads a real file through a scene document and
 * a temporary asset root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/media/VideoPlayer.h"
#include "tests/support/EngineTestSupport.h"
#include "tests/support/MediaBytes.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

class VideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto go = std::make_unique<GameObject>("Screen");
        player = go->AddComponent<VideoPlayer>();
        scene->AddRoot(std::move(go));
        oneSecond = std::make_shared<VideoClip>();
        oneSecond->duration = 1.0;
        // Time is noted inside the event because stopping, looping or a new Play can change it
        // before the test looks.
        player->loopPointReached += [this](VideoPlayer* p) {
            ++ends;
            timeAtEnd = p->time();
        };
        player->prepareCompleted += [this](VideoPlayer*) { ++prepared; };
    }
    VideoPlayer* player = nullptr;
    std::shared_ptr<VideoClip> oneSecond;
    int ends = 0, prepared = 0;
    double timeAtEnd = -1;
};

TEST_F(VideoPlayerTest, EndOfClipIsRaisedOnceAndPlaybackStops) {
    player->clip = oneSecond;
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    Frames(59);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(player->time(), 59 / 60.0, 1e-4);
    // 61 frames are just over a second, so the end is reached however the sum of sixty steps
    // rounds.
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // Exactly the duration, not 61 / 60: time is held to the clip's length when the event is
    // raised.
    EXPECT_EQ(timeAtEnd, 1.0);
    Frames(120);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, LoopingWrapsAndRaisesEveryLoop) {
    player->clip = oneSecond;
    player->isLooping = true;
    player->Play();
    Frames(210);  // 3.5 s
    // The ends fall at 1, 2 and 3 s, which leaves 0.5 s of the fourth pass.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5, 1e-3);
}

TEST_F(VideoPlayerTest, PlayAfterTheEndStartsOver) {
    player->clip = oneSecond;
    player->Play();
    Frames(61);
    // Play on a finished clip rewinds at once, before any frame runs. The 30 + 31 frames that
    // follow make a second full pass, hence two ends.
    player->Play();
    EXPECT_EQ(player->time(), 0);
    Frames(30);
    EXPECT_NEAR(player->time(), 0.5, 1e-3);
    Frames(31);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, PauseHoldsAndStopRewinds) {
    player->clip = oneSecond;
    player->Play();
    Frames(30);
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    Frames(60);
    EXPECT_NEAR(player->time(), 0.5, 1e-3);
    EXPECT_EQ(ends, 0);
    // Stop drops the preparation as well as the position, where Pause keeps both time and clip
    // ready.
    player->Stop();
    EXPECT_EQ(player->time(), 0);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PrepareCompletesInTheNextUpdate) {
    player->clip = oneSecond;
    player->Prepare();
    // Prepare only asks; the event and the flag come with the next frame.
    EXPECT_FALSE(player->isPrepared());
    Frames(1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->time(), 0);  // prepared, not playing
}

TEST_F(VideoPlayerTest, NewClipStartsFromItsBeginning) {
    player->clip = oneSecond;
    player->Play();
    Frames(30);
    auto other = std::make_shared<VideoClip>();
    other->duration = 2.0;
    // Swapped while playing, without another Play. The player must notice the change itself,
    // prepare again and count from 0: 60 frames give 1.0 s, where carrying on from the old clip's
    // 0.5 s would give 1.5.
    player->clip = other;
    Frames(60);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 1.0, 1e-3);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(prepared, 2);
}

TEST_F(VideoPlayerTest, DisablingStops) {
    player->clip = oneSecond;
    player->Play();
    Frames(10);
    // Deactivating the object, not the component, must stop and rewind the player too.
    player->gameObject()->SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
}

TEST_F(VideoPlayerTest, DirectAudioTracks) {
    EXPECT_EQ(player->GetDirectAudioVolume(0), 1.f);
    EXPECT_FALSE(player->GetDirectAudioMute(0));
    player->SetDirectAudioVolume(0, 0.25f);
    player->SetDirectAudioVolume(2, 3.f);
    player->SetDirectAudioMute(1, true);
    EXPECT_EQ(player->GetDirectAudioVolume(0), 0.25f);
    EXPECT_EQ(player->GetDirectAudioVolume(1), 1.f);
    EXPECT_EQ(player->GetDirectAudioVolume(2), 1.f);  // clamped
    EXPECT_TRUE(player->GetDirectAudioMute(1));
    // Valid tracks run from 0 to kMaxAudioTracks - 1. Setting one outside is logged and stores
    // nothing, and reading one gives the default volume of 1.
    player->SetDirectAudioVolume(-1, 0.f);
    player->SetDirectAudioVolume(VideoPlayer::kMaxAudioTracks, 0.f);
    EXPECT_TRUE(Logged("no audio track -1"));
    EXPECT_EQ(player->GetDirectAudioVolume(VideoPlayer::kMaxAudioTracks), 1.f);
}

// A scene names the clip by resource path; the player starts on its own and ends once.
TEST_F(VideoPlayerTest, SceneClipByPathPlaysOnAwake) {
    TempDir assets;
    // The root is shared by the whole process, so it is kept here and put back at the end.
    const std::string old = AssetPaths::Root();
    AssetPaths::SetRoot(assets.Path());
    std::filesystem::create_directories(assets / "Video");
    // The scene names the clip as Video/Intro, with no extension; the lookup has to find the .mp4.
    std::filesystem::copy_file(FixturePath("clip-64x48-10fps-2s.mp4"), assets / "Video/Intro.mp4");
    MediaClasses::Register(Registry::Instance());
    auto doc = nlohmann::json::parse(R"([{"name": "V", "components": [
        {"type": "VideoPlayer", "fields": {"clip": "Video/Intro", "targetTexture": "Intro"}}]}])");
    Scene* s = Engine::Instance().scenes().Activate("V", doc);
    auto* v = s->Find("V")->GetComponent<VideoPlayer>();
    int endsHere = 0;
    // The player started during Activate, before this handler was added. Only the end, about 120
    // frames on, has to be heard, and 130 frames leave room for a clip slightly over 2 s.
    v->loopPointReached += [&](VideoPlayer*) { ++endsHere; };
    ASSERT_TRUE(v->clip);
    EXPECT_EQ(v->clip->width, 64);
    EXPECT_EQ(v->targetTexture, "Intro");
    EXPECT_TRUE(v->isPlaying());
    Frames(130);
    EXPECT_EQ(endsHere, 1);
    // Cleared before the root changes back, so that nothing loaded from the temporary folder is
    // left for a later test.
    Resources::Clear();
    AssetPaths::SetRoot(old);
}

}  // namespace
}  // namespace wl::test
