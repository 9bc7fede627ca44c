/*
 * Checks the Giant script, in which the child taps the letters of a word in any order. Start-up
 * upper-cases the word and gives each letter a mark in bCheckLetters; TouchLetters clears the
 * marks and arms the step. Each letter tapped sets its mark and leads to a check about a second
 * later, and the first check that finds every mark set hides the hint, disarms the script and sets
 * "Next" after another second.
 */
#include <gtest/gtest.h>

#include "scenes/Giant.h"
#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class GiantTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        script = AddScript<Giant>();
        // Must be set before the first frame, because start-up upper-cases the word and sizes the
        // marks from it.
        script->letters = "gi";  // as the content may give it
        script->canvasTouchGesture = hint;
        Collider("G", 0, 0);
        Collider("I", 2, 0);
        Collider("Beanstalk", 2, 2);
        Collider("Hidden", -5.5f, 0);  // behind the on-screen control
        Frames(1);
    }
    GameObject* hint = nullptr;
    Giant* script = nullptr;
};

TEST_F(GiantTest, StartUpperCasesTheWordAndHidesTheHint) {
    EXPECT_EQ(script->letters, "GI");
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(GiantTest, TouchLettersClearsTheMarksAndKeepsTheContentsLabel) {
    // Label, marks and flag all get values by hand, so the test can tell what TouchLetters resets
    // (marks and "Next") from what it leaves alone (the label).
    StoryHint::SetLabel(script->gestureLable, "given by the content");
    script->bCheckLetters = {true, true};
    animator->SetBool("Next", true);
    script->TouchLetters();
    EXPECT_TRUE(Logged("I [Giant] TouchLetters"));
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
    EXPECT_TRUE(Shown(hint));
    EXPECT_EQ(Label(hint), "given by the content");
}

// I, then G, then I again: the check after G is the first to find both marked, and "Next"
// comes 1 s after it.
TEST_F(GiantTest, IThenGThenIReleasesOneSecondAfterTheFirstGoodCheck) {
    script->TouchLetters();
    Tap(scene->Find("I"));
    Until(Time::time() + 1.2);  // its check finds G unmarked
    EXPECT_FALSE(Logged("Check(ok)"));
    const double g = Time::time();
    Tap(scene->Find("G"));
    Until(g + 0.3);
    Tap(scene->Find("I"));
    Until(g + 0.9);
    EXPECT_FALSE(Logged("Check(ok)"));
    Until(g + 1.1);
    EXPECT_TRUE(Logged("I Check(ok)"));
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
    const double at = NextAt(g + 3);
    EXPECT_GT(at, g + 1.95);
    EXPECT_LT(at, g + 2.1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"I", "G", "I"}));
}

TEST_F(GiantTest, OtherHitsAndTouchesOverControlsMarkNothing) {
    script->TouchLetters();
    TapAll({"Beanstalk", "Hidden"});
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, false}));
    EXPECT_EQ(Count("Beanstalk"), 1) << "a hit still plays its sound";
    EXPECT_EQ(Count("Hidden"), 0);
    // Three seconds outlast the check and the release delay together, about 1 s each, so a wrong
    // release would have shown by now.
    Until(Time::time() + 3);
    EXPECT_FALSE(Logged("Check(ok)"));
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable) << "no limit of attempts";
}

TEST_F(GiantTest, ATouchHeldFromBeforeTheStepDoesNotCount) {
    Down(0, ScreenOf(scene->Find("G")));
    script->TouchLetters();
    Frames(2);
    Up(0, ScreenOf(scene->Find("G")));
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, false}));
    // A fresh tap on the same collider does count, so it was the early touch-down that kept the
    // first one from marking G.
    TapAll({"G"});
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace wl::test
