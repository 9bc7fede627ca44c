/*
 * Plays the pen and movie stories from their bundles and checks the video parts against the
 * animator's states. Each test places the model, checks how the bundle is wired before the story
 * moves, then alternates waiting for a state with tapping a part. The checks depend on that order,
 * since the renderer, player and cameras change as the states pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Time.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/MeshRenderer.h"
#include "tests/support/StoryBundleTest.h"

// Named apart: unity builds put test files side by side.
namespace wl::test::story_video {
namespace {

// The stories told on a video board, as their bundles wire it: the pen's paper and the
// movie's board with their players and clips, what the scripts do to them as the story goes,
// and the movie's own camera.
class StoryVideoBoardTest : public StoryBundleTest {
protected:
    // Reports a missing object or player as a failure but returns null instead of stopping, so
    // callers must assert the result before they use it.
    VideoPlayer* PlayerOn(const std::string& part) {
        GameObject* go = model->FindDeep(part);
        EXPECT_NE(go, nullptr) << part;
        VideoPlayer* player = go ? go->GetComponent<VideoPlayer>() : nullptr;
        EXPECT_NE(player, nullptr) << "no player on " << part;
        if (player) {
            // The player must draw onto the very object it sits on.
            EXPECT_EQ(player->renderTarget.Get(), go) << "it plays on " << part;
            EXPECT_NE(player->clip, nullptr);
        }
        return player;
    }
};

TEST_F(StoryVideoBoardTest, ThePensPaperIsBlankUntilThePenDrawsThenItsVideoPlaysOnIt) {
    Place("pen");
    ASSERT_FALSE(HasFatalFailure());
    auto* paper = model->FindDeep("Paper")->GetComponent<MeshRenderer>();
    ASSERT_NE(paper, nullptr);
    VideoPlayer* player = PlayerOn("Paper");
    ASSERT_TRUE(player && player->clip);
    EXPECT_NEAR(player->clip->duration, 5, 0.1);
    EXPECT_EQ(player->clip->width, 256);
    EXPECT_EQ(player->clip->height, 192);
    EXPECT_FALSE(paper->enabled());
    Wait("TapPenIdle");
    EXPECT_FALSE(paper->enabled());
    EXPECT_FALSE(player->isPlaying());
    TapAt(ScreenOf("钢笔"), 2);
    // The renderer may come on some frames into Draw. The loop below also ends when the state
    // moves on, so paper that never shows fails the check instead of hanging the test.
    Wait("Draw");
    while (!paper->enabled() && State() == "Draw") Frames(1);
    EXPECT_TRUE(paper->enabled()) << "ShowMoive draws the paper";
    EXPECT_TRUE(player->isPlaying()) << "and the video starts on it at once";
    EXPECT_TRUE(Logged("I PlayVideo"));
    Wait("ReadPen");
    EXPECT_TRUE(paper->enabled());
}

TEST_F(StoryVideoBoardTest, TheMoviesBoardComesWithTheFilmAndTheFrontRowHasItsOwnCamera) {
    Place("movie");
    ASSERT_FALSE(HasFatalFailure());
    GameObject* board = model->FindDeep("VideoBoard");
    GameObject* sub = model->FindDeep("SubCamera");
    GameObject* shadows = model->FindDeep("ShadowPlanes");
    ASSERT_TRUE(board && sub && shadows);
    VideoPlayer* player = PlayerOn("Screen");
    ASSERT_TRUE(player && player->clip);
    EXPECT_NEAR(player->clip->duration, 12, 0.1);
    // The board is hidden by a zero scale rather than by being inactive, so its appearance is read
    // from localScale below.
    EXPECT_EQ(board->transform()->localScale, (Vector3{0, 0, 0}));
    EXPECT_FALSE(sub->activeSelf());
    EXPECT_TRUE(shadows->activeSelf());
    EXPECT_EQ(Camera::main(), camera) << "the model's camera is not the main one";

    Wait("TapStartIdle");
    TapAt(ScreenOf("Sofa"), 2);  // any part will do
    Wait("Show");
    // Taken as Show is reached, this is the zero point for the delay. The loop below gives up
    // after 2 seconds, and the check then accepts 0.45 to 0.55.
    const double started = Time::time();
    EXPECT_TRUE(player->isPlaying());
    while (board->transform()->localScale.x == 0 && Time::time() < started + 2) Frames(1);
    EXPECT_NEAR(Time::time() - started, 0.5, 0.05) << "the board comes half a second later";
    EXPECT_EQ(board->transform()->localScale, (Vector3{1, 1, 1}));

    Wait("FrontRow");
    Frames(1);
    EXPECT_TRUE(sub->activeInHierarchy());
    EXPECT_FALSE(shadows->activeInHierarchy());
    EXPECT_EQ(Camera::main(), camera) << "taps still go through the child's camera";
    // The front row looks at the board from in front of it.
    const Vector3 toBoard = board->transform()->position() - sub->transform()->position();
    const Vector3 forward = sub->transform()->forward();
    // The dot product gives how far the board lies along the camera's view. Divided by the
    // distance it is the cosine of the angle between them, with forward of unit length: 1 is dead
    // ahead, and 0.99 allows about 8 degrees.
    const float along = toBoard.x * forward.x + toBoard.y * forward.y + toBoard.z * forward.z;
    const float distance = std::sqrt(toBoard.x * toBoard.x + toBoard.y * toBoard.y +
                                     toBoard.z * toBoard.z);
    EXPECT_GT(along / distance, 0.99f);

    Wait("StopIdle");
    EXPECT_FALSE(sub->activeInHierarchy());
    EXPECT_TRUE(shadows->activeInHierarchy());
    EXPECT_TRUE(player->isPaused());
    // Read while the player is paused, so it marks where the film stopped; after the tap the time
    // must have passed it.
    const double at = player->time();
    TapAt(ScreenOf("遥控器"), 2);
    Wait("Resume");
    Frames(30);
    EXPECT_GT(player->time(), at) << "the film goes on where it stopped";
    EXPECT_EQ(board->transform()->localScale, (Vector3{1, 1, 1}));
    Wait("ReadMovie");
    for (const std::string& l : lines)
        if (l[0] != 'I') ADD_FAILURE() << l;
}

}  // namespace
}  // namespace wl::test::story_video
