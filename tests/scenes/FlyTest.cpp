/*
 * Checks the Fly script, which holds back several animators at once and releases them together.
 * Touch(mode) picks a word to spell or the balloon to tap, clears "Next" on the script's animators
 * and shows the hint. Letters are marked one by one on release, and a finished word lets the story
 * go on after a delay, while the balloon does so at once. The fixture therefore watches the "Next"
 * flags of both the model and the tail.
 */
#include <gtest/gtest.h>

#include "scenes/Fly.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// The kite story's model has a second animator (the kite's tail) beside the model's own.
class FlyTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        // The tail's animator needs its own "Next" parameter, and it must exist before the
        // script's first frame, when the script collects the animators.
        tail = AddObject("Tail", model)->AddComponent<Animator>();
        tail->SetController(Controller(R"({"parameters": [{"name": "Next", "type": "bool"}],
            "states": [{"name": "Flutter"}]})"));
        hint = Hint("canvasTouchGesture");
        script = AddScript<Fly>();
        script->canvasTouchGesture = hint;
        float x = -3;
        // x grows before it is used, so W stands at -2.25 and E, the eighth, at 3.
        for (const char* name : {"W", "I", "N", "G", "S", "K", "T", "E"})
            Collider(name, x += 0.75f, -2);
        Collider("RedBalloon", -1, 2);
        Collider("Kite", 1.5f, 2);
        Collider("Hidden", -5.5f, 0);
        Frames(1);
    }
    bool BothNext() { return Next() && tail->GetBool("Next"); }
    // Not the opposite of BothNext: if one animator alone were released, both helpers would return
    // false, so either check catches a partial release.
    bool NeitherNext() { return !Next() && !tail->GetBool("Next"); }
    Animator* tail = nullptr;
    GameObject* hint = nullptr;
    Fly* script = nullptr;
};

TEST_F(FlyTest, StartCountsEveryAnimatorAndKeepsFiveMarks) {
    EXPECT_TRUE(Logged("I Animator Number: 2"));
    EXPECT_EQ(script->animators.size(), 2u);
    EXPECT_EQ(script->bCheckLetters, std::vector<bool>(5, false));
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(FlyTest, EachModeHasItsWordAndLabelAndOtherModesArmNothing) {
    struct Case {
        int mode;
        const char* word;
        const char* label;  // null: nothing armed
    };
    // The order matters. Modes 3 and -1 leave the word untouched, so they still show "KITE" from
    // the mode 2 case before them.
    const Case cases[] = {{0, "WINGS", "点击字母"}, {1, "", "点击气球"}, {2, "KITE", "点击字母"},
                          {3, "KITE", nullptr},    {-1, "KITE", nullptr}};
    for (const Case& c : cases) {
        // Raised by hand so that the later check proves it was cleared, which holds even for the
        // modes that arm nothing.
        tail->SetBool("Next", true);
        ExpectArms(script, hint, c.mode, c.label);
        EXPECT_FALSE(tail->GetBool("Next")) << "every animator waits";
        EXPECT_EQ(script->letters, c.word) << c.mode;
        EXPECT_EQ(script->bCheckLetters.size(), 5u);
    }
}

TEST_F(FlyTest, TheLettersCountOnReleaseAndReleaseEveryAnimator) {
    script->Touch(0);
    Down(0, ScreenOf(scene->Find("W")));
    EXPECT_FALSE(script->bCheckLetters[0]) << "the release decides";
    Up(0, ScreenOf(scene->Find("W")));
    EXPECT_TRUE(script->bCheckLetters[0]);
    // "Kite" is a hit but no letter of the word: it plays its sound and marks nothing. The letters
    // also come out of order, which this step accepts.
    TapAll({"S", "Kite", "G", "N", "I"});
    EXPECT_EQ(script->bCheckLetters, std::vector<bool>(5, true));
    const double last = Time::time();
    // At 1.5 s the check has passed and the hint is gone, yet both animators still wait; by 2.05 s
    // both are released.
    Until(last + 1.5);
    EXPECT_TRUE(Logged("I Check(ok)"));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Shown(hint));
    EXPECT_TRUE(NeitherNext());
    Until(last + 2.05);
    EXPECT_TRUE(BothNext());
    EXPECT_EQ(script->bCheckLetters, std::vector<bool>(5, false)) << "Next clears the marks";
    EXPECT_EQ(Count("Kite"), 1) << "any hit plays its sound";
}

TEST_F(FlyTest, KiteNeedsOnlyItsFourLettersOfTheFiveMarks) {
    script->Touch(2);
    // K, I, T and E fill marks 0 to 3. W is not in the word and marks nothing, so mark 4 stays
    // false and must not block the release.
    TapAll({"E", "T", "W", "I", "K"});
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{true, true, true, true, false}));
    const double at = NextAt(Time::time() + 3);
    EXPECT_GT(at, 0);
    EXPECT_TRUE(BothNext());
}

TEST_F(FlyTest, TheBalloonStepWantsAColliderNamedWithBalloon) {
    script->Touch(1);
    TapAll({"Kite", "W"});
    EXPECT_TRUE(Logged("I Hit: Kite"));
    EXPECT_TRUE(NeitherNext());
    EXPECT_EQ(script->bCheckLetters, std::vector<bool>(5, false)) << "no letter step";
    Down(0, ScreenOf(scene->Find("RedBalloon")));
    EXPECT_TRUE(NeitherNext()) << "the release decides";
    Up(0, ScreenOf(scene->Find("RedBalloon")));
    EXPECT_TRUE(Logged("I Hit: RedBalloon"));
    EXPECT_TRUE(BothNext());
    EXPECT_EQ(Count("RedBalloon"), 1);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(FlyTest, TwoFingersOrNothingArmedMakeNoTap) {
    const GameObject* balloon = scene->Find("RedBalloon");
    Tap(balloon);
    EXPECT_FALSE(Logged("Hit:")) << "not armed";
    script->Touch(1);
    // Finger 0 starts alone on the balloon, but finger 1 joins before the release that would have
    // counted.
    Down(0, ScreenOf(balloon));
    Down(1, {700, 40});
    Up(0, ScreenOf(balloon));
    Up(1, {700, 40});
    EXPECT_TRUE(NeitherNext());
    EXPECT_TRUE(script->bTouchEnable);
}

TEST_F(FlyTest, ConfiguredAnimatorsAreTheOnlyOnesReleased) {
    // The fixture's script has already started, so a new one is needed whose list is filled before
    // its first frame. The logged count of 1 shows that a list given in advance is not extended
    // with the model's animator.
    Destroy(model->GetComponent<Fly>());
    Frames(1);
    auto* own = AddScript<Fly>();
    own->animators = {Handle<Animator>(tail)};
    Frames(1);
    EXPECT_TRUE(Logged("I Animator Number: 1"));
    own->Touch(1);
    Tap(scene->Find("RedBalloon"));
    EXPECT_TRUE(tail->GetBool("Next"));
    EXPECT_FALSE(Next());
}

}  // namespace
}  // namespace wl::test
