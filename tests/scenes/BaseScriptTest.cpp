/*
 * Checks the script that makes a story's animation wait for touches. Touch arms a tap step and
 * TouchLetters a letter step; both set the animators' "Next" to false and show a hint, and
 * finishing the step sets "Next" to true, on which a transition can wait. A tap step finishes at
 * once, a letter step through a check one second after a tap and a further second's delay. The
 * tests tap named colliders, run frames and read "Next", the hint, the sounds and the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/media/VideoClip.h"
#include "platform/engine/media/VideoPlayer.h"
#include "scenes/BaseScript.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class BaseScriptTest : public StorySceneTest {
protected:
    void SetUp() override {
        // The base has to be set up first, since the hint and the script are made with its
        // helpers.
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        script = AddScript<BaseScript>();
        // Set before the first frame, because the script looks up the hint's label when it starts.
        script->canvasTouchGesture = hint;
        Frames(1);
    }
    GameObject* hint = nullptr;
    BaseScript* script = nullptr;
};

TEST_F(BaseScriptTest, StartsDisarmedWithTheHintHiddenAndNextFalse) {
    // Set to true beforehand, so that only the start of the late script can explain the false
    // found below.
    animator->SetBool("Next", true);
    auto* late = AddScript<BaseScript>();
    Frames(1);
    EXPECT_FALSE(late->bTouchEnable);
    EXPECT_FALSE(Shown(hint));
    // The hint is hidden by now, so the lookup includes inactive children.
    EXPECT_EQ(script->gestureLabel.Get(), hint->GetComponentInChildren<Text>(true));
    EXPECT_FALSE(Next());
    ASSERT_EQ(script->animators.size(), 1u);
    EXPECT_EQ(script->animators[0].Get(), animator);
}

TEST_F(BaseScriptTest, ATapStepIsDoneOnlyByTheColliderOfExactlyThatName) {
    struct Case {
        const char* tapped;
        bool completes;
    };
    // The wrong names cover a longer name with the word in front, one with it at the end, and a
    // different case; a prefix, substring or caseless match would let one of them through.
    const Case cases[] = {{"Door", true},
                          {"Doorway", false},
                          {"BackDoor", false},
                          {"door", false},
                          {"Window", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        GameObject* target = Collider(c.tapped, 1, 0);
        // Arming again sets "Next" back to false, so the completed first case doesn't leak into
        // the following ones.
        script->Touch("Door");
        EXPECT_TRUE(Logged("I Touch: Door"));
        EXPECT_EQ(Label(hint), "点击Door");
        EXPECT_TRUE(Shown(hint));
        EXPECT_FALSE(Next());
        // Emptied so that the count below covers this tap alone.
        sounds.clear();
        Tap(target);
        EXPECT_TRUE(Logged(std::string("I Hit: ") + c.tapped));
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        // Only a tap that completes the step plays the tapped object's sound.
        EXPECT_EQ(Count(c.tapped), c.completes ? 1 : 0);
        // The next round puts its collider at the same spot, so the old one has to be gone by
        // then.
        Destroy(target);
        Frames(1);
    }
}

TEST_F(BaseScriptTest, TapsOverNothingAndTapsWhileDisarmedChangeNothing) {
    GameObject* door = Collider("Door", 1, 0);
    Tap(door);  // disarmed
    // A disarmed script doesn't even report what was hit.
    EXPECT_FALSE(Logged("Hit: Door"));
    script->Touch("Door");
    TapAt({700, 50});  // nothing there
    // A tap on nothing doesn't use up the step; the door can still complete it.
    EXPECT_TRUE(script->bTouchEnable);
    EXPECT_FALSE(Next());
    Tap(door);
    EXPECT_TRUE(Next());
}

TEST_F(BaseScriptTest, TwoFingersAreNoTapInEitherStep) {
    GameObject* door = Collider("Door", 1, 0);
    GameObject* g = Collider("G", 2, 0);
    for (bool letters : {false, true}) {
        SCOPED_TRACE(letters ? "letter step" : "tap step");
        if (letters)
            script->TouchLetters("G");
        else
            script->Touch("Door");
        GameObject* target = letters ? g : door;
        // Both fingers go down in the same frame.
        Input::SetFinger(0, ScreenOf(target), true);
        Input::SetFinger(1, {600, 100}, true);
        Frames(1);
        Up(0, ScreenOf(target));
        Up(1, {600, 100});
        // Longer than the letter step's two delays of 1 s together, so a "Next" that was merely
        // late would show as well.
        Until(Time::time() + 2.5);
        EXPECT_FALSE(Next());
        EXPECT_FALSE(Logged("Hit: "));
    }
}

TEST_F(BaseScriptTest, OnlyATouchsFirstFrameCountsNotOneHeldFromBeforeTheStep) {
    GameObject* door = Collider("Door", 1, 0);
    // The finger is already down when the step is armed, so its first frame lies before the step.
    Down(0, ScreenOf(door));
    script->Touch("Door");
    Move(0, ScreenOf(door));
    Frames(5);
    Up(0, ScreenOf(door));
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
    Tap(door);
    EXPECT_TRUE(Next());
}

TEST_F(BaseScriptTest, LettersInAnyOrderReleaseNextOneSecondAfterTheFirstFullCheck) {
    GameObject* g = Collider("G", 1, 0);
    GameObject* i = Collider("I", 3, 0);
    script->TouchLetters("GI");
    EXPECT_TRUE(Logged("I TouchLetters: GI"));
    EXPECT_EQ(Label(hint), "点击字母GI");
    EXPECT_TRUE(Shown(hint));
    Tap(i);
    // Its check finds G unmarked and does nothing.
    Until(Time::time() + 1.5);
    EXPECT_FALSE(Logged("Check(ok)"));
    Down(0, ScreenOf(g));
    // Read right after the finger goes down, since the delays count from that tap.
    const double gTapped = Time::time();
    Up(0, ScreenOf(g));
    Frames(10);
    // This tap schedules a check of its own, but the one from the G tap comes first and finds both
    // letters marked.
    Tap(i);
    // Every tap plays its letter's sound and the step stays armed until the check.
    EXPECT_EQ(Count("I"), 2);
    EXPECT_EQ(Count("G"), 1);
    EXPECT_TRUE(script->bTouchEnable);
    // The check that first finds both marked runs 1 s after the G tap; "Next" 1 s later.
    Until(gTapped + 0.95);
    // Looking 0.05 s before and after the full second pins the check to 1 s after the G tap.
    EXPECT_FALSE(Logged("Check(ok)"));
    Until(gTapped + 1.05);
    EXPECT_TRUE(Logged("I Check(ok)"));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(Next());
    const double at = NextAt(gTapped + 3);
    EXPECT_NEAR(at, gTapped + 2, 0.05);
    // The marks are cleared once the step is done.
    EXPECT_EQ(script->checkLetters, (std::vector<bool>{false, false}));
}

TEST_F(BaseScriptTest, TheStorysAnimationArmsEachStepAndWaitsUntilItIsDone) {
    // The event at time 0 arms the step as soon as the state is entered, so the story needs no
    // other call to the script.
    Clip(R"({"name": "AskDoor", "length": 1,
             "events": [{"time": 0, "function": "Touch", "text": "Door"}]})");
    Clip(R"({"name": "AskLetters", "length": 1,
             "events": [{"time": 0, "function": "TouchLetters", "text": "GI"}]})");
    Clip(R"({"name": "End", "length": 1})");
    // Both transitions wait for the same "Next". It works only because arming a step sets it back
    // to false; otherwise the story would run straight through AskLetters.
    Play(R"({"parameters": [{"name": "Next", "type": "bool"}],
        "states": [{"name": "AskDoor", "clip": "AskDoor"}, {"name": "AskLetters", "clip": "AskLetters"},
                   {"name": "End", "clip": "End"}],
        "transitions": [
          {"from": "AskDoor", "to": "AskLetters", "conditions": [{"parameter": "Next", "mode": "true"}]},
          {"from": "AskLetters", "to": "End", "conditions": [{"parameter": "Next", "mode": "true"}]}]})");
    GameObject* door = Collider("Door", 1, 0);
    GameObject* g = Collider("G", 2, 0);
    GameObject* i = Collider("I", 3, 0);
    // Without a tap the state has to hold, however many frames pass.
    Frames(120);
    EXPECT_EQ(State(), "AskDoor");
    EXPECT_EQ(Label(hint), "点击Door");
    Tap(i);  // not the door
    Frames(60);
    EXPECT_EQ(State(), "AskDoor");
    Tap(door);
    Frames(2);
    EXPECT_EQ(State(), "AskLetters");
    EXPECT_EQ(Label(hint), "点击字母GI");
    EXPECT_FALSE(Next());
    Tap(g);
    Tap(i);
    Until(Time::time() + 1.9);
    EXPECT_EQ(State(), "AskLetters");
    Until(Time::time() + 0.3);
    EXPECT_EQ(State(), "End");
}

TEST_F(BaseScriptTest, ATapOnANonLetterSchedulesACheckButMarksNothing) {
    GameObject* door = Collider("Door", 1, 0);
    script->TouchLetters("GI");
    Tap(door);
    // Any collider hit in a letter step schedules the check, whether or not its name is one of the
    // letters.
    EXPECT_TRUE(script->IsInvoking("Check"));
    EXPECT_EQ(script->checkLetters, (std::vector<bool>{false, false}));
    // Long enough for the check to have run; with nothing marked it leaves the step armed.
    Until(Time::time() + 3);
    EXPECT_FALSE(Logged("Check(ok)"));
    EXPECT_TRUE(script->bTouchEnable);
}

TEST_F(BaseScriptTest, AWordThatRepeatsALetterNeverCompletes) {
    GameObject* a = Collider("A", 1, 0);
    GameObject* b = Collider("B", 3, 0);
    script->TouchLetters("ABA");
    for (GameObject* go : {a, b, a, a, b}) {
        Tap(go);
        Frames(5);
    }
    Until(Time::time() + 4);
    // A tap marks the first place of its letter in the word. In "ABA" that is index 0 for A and
    // index 1 for B, so index 2 stays false however often A is tapped.
    EXPECT_EQ(script->checkLetters, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Next());
    EXPECT_FALSE(Logged("Check(ok)"));
}

TEST_F(BaseScriptTest, ArmingAgainReplacesTheStep) {
    GameObject* door = Collider("Door", 1, 0);
    GameObject* g = Collider("G", 3, 0);
    script->TouchLetters("G");
    script->Touch("Door");
    // G belonged to the replaced step; in the door step it is just a wrong name.
    Tap(g);
    // Outlasts both delays of the letter step, so a check left over from it would be noticed.
    Until(Time::time() + 2.5);
    EXPECT_FALSE(Next());
    Tap(door);
    EXPECT_TRUE(Next());
}

TEST_F(BaseScriptTest, ResetCheckClearsTheMarks) {
    GameObject* g = Collider("G", 1, 0);
    script->TouchLetters("GI");
    Tap(g);
    EXPECT_EQ(script->checkLetters, (std::vector<bool>{true, false}));
    script->ResetCheck();
    EXPECT_EQ(script->checkLetters, (std::vector<bool>{false, false}));
}

TEST_F(BaseScriptTest, EveryAnimatorUnderTheScriptHearsNextUnlessAListIsConfigured) {
    GameObject* wing = AddObject("Wing", model);
    auto* second = wing->AddComponent<Animator>();
    // With the same controller the second animator has a "Next" parameter too.
    second->SetController(animator->controller());
    auto* collected = AddScript<BaseScript>();
    auto* listed = AddScript<BaseScript>();
    // Filled in before the frame that starts the script; a list that isn't empty at the start is
    // kept as it is.
    listed->animators = {second};
    GameObject* door = Collider("Door", 1, 0);
    Frames(1);
    EXPECT_EQ(collected->animators.size(), 2u);
    ASSERT_EQ(listed->animators.size(), 1u);
    EXPECT_FALSE(second->GetBool("Next"));
    // Only this script is armed, so the tap below completes its step alone and reaches both
    // animators.
    collected->Touch("Door");
    Tap(door);
    EXPECT_TRUE(animator->GetBool("Next"));
    EXPECT_TRUE(second->GetBool("Next"));
    listed->Touch("Door");
    // Still true from the step before: arming the second script resets only the animators on its
    // own list.
    EXPECT_TRUE(animator->GetBool("Next")) << "not in the configured list";
    EXPECT_FALSE(second->GetBool("Next"));
    Tap(door);
    EXPECT_TRUE(second->GetBool("Next"));
}

TEST_F(BaseScriptTest, PlayVideoStartsOrResumesAndNeverRestartsAPlayingVideo) {
    auto* player = model->AddComponent<VideoPlayer>();
    // Keeps the player still until PlayVideo, so that each start seen here comes from the script.
    player->playOnAwake = false;
    player->clip = std::make_shared<VideoClip>();
    // Ten seconds leave the video running through all the frames below.
    player->clip->duration = 10;
    auto* withVideo = AddScript<BaseScript>();
    Frames(1);
    ASSERT_EQ(withVideo->videoPlayer.Get(), player);
    // Counts the script's log lines: one for each real start or resume, none for a call that
    // changes nothing.
    auto plays = [&] { return Lines("I PlayVideo"); };
    withVideo->PlayVideo();
    EXPECT_EQ(plays(), 1);
    Frames(30);
    const double t = player->time();
    withVideo->PlayVideo();  // already playing
    EXPECT_EQ(plays(), 1);
    Frames(1);
    EXPECT_GT(player->time(), t) << "not restarted";
    withVideo->PauseVideo();
    EXPECT_TRUE(player->isPaused());
    const double paused = player->time();
    Frames(10);
    EXPECT_EQ(player->time(), paused);
    withVideo->PlayVideo();
    // Resuming counts as a second start in the log.
    EXPECT_EQ(plays(), 2);
    Frames(1);
    // Playback goes on from where it was paused, not from the beginning.
    EXPECT_GT(player->time(), paused);
}

TEST_F(BaseScriptTest, WithoutHintOrVideoTheOperationsStillWork) {
    // This script gets no hint, and the model has no video player in this test, so each call has
    // to cope without them.
    auto* bare = AddScript<BaseScript>();
    GameObject* door = Collider("Door", 1, 0);
    Frames(1);
    bare->PlayVideo();
    bare->PauseVideo();
    EXPECT_FALSE(Logged("PlayVideo"));
    bare->Touch("Door");
    Tap(door);
    // The missing hint costs only the display; the step itself still completes.
    EXPECT_TRUE(Next());
    bool raised = false;
    bare->onShowLetterStroke = [&] { raised = true; };
    bare->Write("");
    // No frame runs in between, so Write has to raise the callback before it returns.
    EXPECT_TRUE(raised);
}

}  // namespace
}  // namespace wl::test
