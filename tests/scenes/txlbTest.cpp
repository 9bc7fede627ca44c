/*
 * Checks a story script that combines a tap step with a video board and a camera switch. Touch
 * arms the step and any collider hit by a single new touch completes it, whatever name was given.
 * PlayVideo starts or resumes the player and, on the first start, lets the board grow from scale
 * zero after half a second; PauseVideo holds the position. ChangeCamera shows either the model's
 * camera or the shadow planes. The tests let engine time run and read the player, the object
 * states and the log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"
#include "scenes/StoryHint.h"
#include "scenes/txlb.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// A story on a video board: the board in the model with its player (a 4-second clip), a
// camera of the model's own and the shadow planes, and two parts to tap.
class txlbTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        board = AddObject("Board", model);
        player = board->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->clip = std::make_shared<VideoClip>();
        // Four seconds outlast every playing stretch in these tests; PauseAndResume plays for
        // about two in all, so the clip does not end under it.
        player->clip->duration = 4;
        subCamera = AddObject("SubCamera", model);
        shadows = AddObject("ShadowPlanes", model);
        Collider("Sofa", 1, 0);
        Collider("Lamp", 3, 0, nullptr, true);
        Collider("Behind", -5.5f, 0);  // under the on-screen control
        script = AddScript<txlb>();
        script->canvasTouchGesture = hint;
        script->videoBoard = board;
        script->subCamera = subCamera;
        script->shadowPlanes = shadows;
        // Set before the first frame, so that the Start test can tell that the script clears it.
        animator->SetBool("Next", true);
        Frames(1);
    }
    // The board is hidden by a scale of zero, not by being switched off, so the tests read its
    // scale instead of using Shown.
    Vector3 BoardScale() const { return board->transform()->localScale; }
    GameObject *hint = nullptr, *board = nullptr, *subCamera = nullptr, *shadows = nullptr;
    VideoPlayer* player = nullptr;
    txlb* script = nullptr;
};

TEST_F(txlbTest, StartDisarmsHidesTheHintAndTheBoardAndClearsNext) {
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(Next());
    EXPECT_EQ(BoardScale(), (Vector3{0, 0, 0}));
    EXPECT_EQ(script->videoPlayer.Get(), player) << "the first player under the script";
}

TEST_F(txlbTest, AnyHitCompletesTheTapStep) {
    struct Case {
        const char* part;
        const char* heard;  // the sound, if the part has one
    };
    // "Remote" is armed each time, yet none of these parts bears that name: the name is logged but
    // does not choose the collider. Lamp completes the step without a sound.
    const Case cases[] = {{"Sofa", "Sofa"}, {"Lamp", nullptr}, {"Behind", "Behind"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        sounds.clear();
        StoryHint::SetLabel(script->gestureLable, "given by the content");
        script->Touch("Remote");
        EXPECT_TRUE(Logged("I Touch: Remote"));
        EXPECT_FALSE(Next());
        EXPECT_TRUE(Shown(hint));
        EXPECT_EQ(Label(hint), "given by the content") << "the label is the content's";
        TapAt({790, 590});  // nothing there
        EXPECT_TRUE(script->bTouchEnable);
        Tap(scene->Find(c.part));
        EXPECT_TRUE(Next());
        EXPECT_FALSE(script->bTouchEnable);
        EXPECT_FALSE(Shown(hint));
        EXPECT_EQ(sounds, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
}

TEST_F(txlbTest, OnlyATouchsFirstFrameCountsAndOnlyWithOneFinger) {
    // The finger is already down when the step is armed, so the frames that follow hold no new
    // touch, and lifting it completes nothing either.
    Down(0, ScreenOf(scene->Find("Sofa")));
    script->Touch("Sofa");
    Frames(2);
    Up(0, ScreenOf(scene->Find("Sofa")));
    EXPECT_FALSE(Next()) << "a touch held from before the step does not count";
    // Finger 0 lies on Sofa while finger 1 goes down on Lamp. Each alone would complete the step,
    // so "Next" staying clear is due to the second finger.
    Input::SetFinger(0, ScreenOf(scene->Find("Sofa")), true);
    Down(1, ScreenOf(scene->Find("Lamp")));
    Input::SetFinger(0, {0, 0}, false);
    Up(1, {0, 0});
    EXPECT_FALSE(Next()) << "two fingers are no tap";
    Tap(scene->Find("Lamp"));
    EXPECT_TRUE(Next());
}

TEST_F(txlbTest, TheBoardAppearsHalfASecondAfterTheVideoFirstStarts) {
    script->PlayVideo();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Lines("I PlayVideo"), 1);
    const double started = Time::time();
    // The two readings at 0.45 and 0.55 seconds bracket the half-second delay and leave room for
    // the length of a frame.
    Until(started + 0.45);
    EXPECT_EQ(BoardScale(), (Vector3{0, 0, 0}));
    Until(started + 0.55);
    EXPECT_EQ(BoardScale(), (Vector3{1, 1, 1}));
    script->PlayVideo();
    EXPECT_EQ(Lines("I PlayVideo"), 1) << "playing already: nothing";
}

TEST_F(txlbTest, PauseAndResume) {
    script->PauseVideo();
    EXPECT_EQ(Lines("I PauseVideo"), 0) << "not playing: nothing";
    script->PlayVideo();
    Until(Time::time() + 1);
    script->PauseVideo();
    EXPECT_EQ(Lines("I PauseVideo"), 1);
    EXPECT_TRUE(player->isPaused());
    const double at = player->time();
    Until(Time::time() + 0.5);
    // Exact equality is meant: half a second of engine time may not move a paused player at all.
    EXPECT_EQ(player->time(), at);
    script->PauseVideo();
    EXPECT_EQ(Lines("I PauseVideo"), 1) << "paused already: nothing";
    // The resumed video goes on where it was; the board was there all along.
    board->transform()->localScale = {0.5f, 0.5f, 0.5f};
    script->PlayVideo();
    EXPECT_EQ(Lines("I PlayVideo"), 2);
    EXPECT_FALSE(player->isPaused());
    Until(Time::time() + 1);
    EXPECT_GT(player->time(), at);
    EXPECT_EQ(BoardScale(), (Vector3{0.5f, 0.5f, 0.5f})) << "no second ShowVideoBoard";
}

TEST_F(txlbTest, ChangeCameraSwitchesBetweenTheModelsCameraAndTheShadows) {
    struct Case {
        int mode;
        bool sub;
    };
    // Mode 0 selects the shadows, and each other value tried, even -1, the model's camera. The
    // return to 0 at the end shows that the switch works from either state.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, true}, Case{-1, true},
                         Case{0, false}}) {
        SCOPED_TRACE(c.mode);
        script->ChangeCamera(c.mode);
        EXPECT_EQ(Shown(subCamera), c.sub);
        EXPECT_EQ(Shown(shadows), !c.sub);
    }
}

TEST_F(txlbTest, WithoutBoardCameraOrPlayerTheOperationsDoNothing) {
    // Only the script's references are cleared. The objects live on, so the checks below can show
    // that none of them was touched.
    script->videoBoard = {};
    script->subCamera = {};
    script->shadowPlanes = {};
    script->videoPlayer = {};
    script->PlayVideo();
    script->PauseVideo();
    script->ShowVideoBoard();
    script->ChangeCamera(1);
    EXPECT_EQ(Lines("I PlayVideo"), 0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(BoardScale(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(Shown(subCamera));
}

}  // namespace
}  // namespace wl::test
