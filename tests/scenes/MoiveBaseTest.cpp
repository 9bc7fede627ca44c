#include <gtest/gtest.h>

#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/ui/RawImage.h"
#include "scenes/MoiveBase.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// A full-screen story video: player, image and script on one object of the story's canvas,
// a 2-second clip of 1920 x 1080.
class MoiveBaseTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        Screen::SetSize(1080, 1920);
        movie = AddUi(AddCanvas("Movie Canvas"), "Moive", {0, 0, 1080, 1920});
        player = movie->AddComponent<VideoPlayer>();
        player->clip = std::make_shared<VideoClip>();
        player->clip->duration = 2;
        player->clip->width = 1920;
        player->clip->height = 1080;
        image = movie->AddComponent<RawImage>();
        script = movie->AddComponent<MoiveBase>();
        script->onBaseEndEvent.Subscribe([this] { ++ended; });
        player->Play();
        Frames(1);
    }
    GameObject* movie = nullptr;
    VideoPlayer* player = nullptr;
    RawImage* image = nullptr;
    MoiveBase* script = nullptr;
    int ended = 0;
};

TEST_F(MoiveBaseTest, TheVideoDrawsWholeIntoAScreenSizedTargetTheImageShows) {
    const auto& rt = script->renderTexture;
    ASSERT_TRUE(rt.created());
    EXPECT_EQ(rt.width, 1080);
    EXPECT_EQ(rt.height, 1920);
    EXPECT_EQ(rt.depth, 0);
    EXPECT_EQ(player->targetTexture, rt.name);
    EXPECT_EQ(player->targetWidth, 1080);
    EXPECT_EQ(player->targetHeight, 1920);
    EXPECT_EQ(player->aspectRatio, VideoPlayer::AspectRatio::FitInside);
    EXPECT_EQ(image->texture, rt.name);
}

TEST_F(MoiveBaseTest, ARotatedScreenGetsATargetOfItsNewSizeOnTheNextFrame) {
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(script->renderTexture.width, 1080);
    Frames(1);
    EXPECT_EQ(script->renderTexture.width, 1920);
    EXPECT_EQ(script->renderTexture.height, 1080);
    EXPECT_EQ(player->targetWidth, 1920);
    EXPECT_EQ(player->targetHeight, 1080);
    EXPECT_EQ(player->aspectRatio, VideoPlayer::AspectRatio::FitInside);
    EXPECT_EQ(image->texture, script->renderTexture.name);
    EXPECT_EQ(player->targetTexture, script->renderTexture.name);
}

TEST_F(MoiveBaseTest, TheEndOfTheVideoOrTheExitEndsTheStory) {
    Until(Time::time() + 1.9);
    EXPECT_EQ(ended, 0);
    Until(Time::time() + 0.2);
    EXPECT_EQ(ended, 1);
    Registry::Instance().Call(*script, "Exit", Arg::None());
    EXPECT_EQ(ended, 2);
}

TEST_F(MoiveBaseTest, WithNoOneListeningTheEndDoesNothing) {
    auto* quiet = AddUi(movie->parent(), "Quiet", {0, 0, 10, 10})->AddComponent<MoiveBase>();
    Frames(1);
    quiet->Exit();
    EXPECT_FALSE(quiet->renderTexture.name.empty());
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace wl::test
