/*
 * Checks a script that waits for the player to tap a word's letters or to drag a finger. SetUp
 * places the colliders and steps one frame so the script starts; a test then arms a step with
 * TouchLetters or Drag, plays touches, and reads the animator, the hints and the script's flags.
 * BED completes once its letters are hit and ends in "Next", while SLED is judged after four taps
 * and ends in "Result". Loops reuse one script, so each pass relies on the arming call to clear
 * old values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/BedSled.h"
#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class BedSledTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        touchHint = Hint("canvasTouchGesture");
        dragHint = Hint("canvasDragGesture");
        script = AddScript<BedSled>();
        script->canvasTouchGesture = touchHint;
        script->canvasDragGesture = dragHint;
        float x = -1;
        // x is raised before it is passed, so B lands at 0.2, E at 1.4 and Hidden at 6.2. Hidden
        // is a wrong target that taps can still reach.
        for (const char* name : {"B", "E", "D", "S", "L", "Hidden"}) Collider(name, x += 1.2f, 0);
        Collider("Behind", -5.5f, 0);  // under the on-screen control
        // Both parameters begin set, so a false "Next" or a zero "Result" after arming comes from
        // the script clearing them.
        animator->SetBool("Next", true);
        animator->SetInteger("Result", 7);
        Frames(1);
    }
    int Result() { return animator->GetInteger("Result"); }
    GameObject *touchHint = nullptr, *dragHint = nullptr;
    BedSled* script = nullptr;
};

TEST_F(BedSledTest, StartDisarmsAndHidesBothHints) {
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(script->bDragEnable);
    EXPECT_FALSE(Shown(touchHint));
    EXPECT_FALSE(Shown(dragHint));
    // SetUp never assigns the label; the script finds it inside the hint, which therefore has to
    // be set before the first frame.
    EXPECT_EQ(script->touchGestureLabel.Get(), touchHint->GetComponentInChildren<Text>(true));
}

TEST_F(BedSledTest, TouchLettersLabelsTheWordAndClearsNextAndResult) {
    for (const char* word : {"BED", "SLED"}) {
        SCOPED_TRACE(word);
        animator->SetBool("Next", true);
        animator->SetInteger("Result", 1);
        script->TouchLetters(word);
        EXPECT_TRUE(Logged("I [BedSled] TouchLetters"));
        EXPECT_EQ(Label(touchHint), std::string("点击") + word);
        EXPECT_TRUE(Shown(touchHint));
        EXPECT_FALSE(Next());
        EXPECT_EQ(Result(), 0);
        EXPECT_EQ(script->touchLetter, word);
        EXPECT_EQ(script->bCheckLetters.size(), std::string(word).size());
        EXPECT_EQ(script->tapCount, 0);
    }
}

TEST_F(BedSledTest, BedIsALetterStepInAnyOrderReleasedByNext) {
    script->TouchLetters("BED");
    // D comes twice and wrong parts come between, yet the word is complete only at the final E;
    // the delay below is measured from that tap.
    TapAll({"D", "Hidden", "Behind", "B", "D", "E"});
    EXPECT_EQ(Count("Behind"), 0) << "a touch over a control is not a tap";
    EXPECT_EQ(Count("Hidden"), 1) << "a wrong part still plays its own sound";
    EXPECT_EQ(Count("D"), 2);
    const double last = Time::time();
    const double at = NextAt(last + 3);
    EXPECT_TRUE(Logged("I Check(ok)"));
    EXPECT_GT(at, last + 1);
    EXPECT_LT(at, last + 2.05);
    EXPECT_EQ(Result(), 0) << "the bed's step sets \"Next\", never \"Result\"";
    EXPECT_FALSE(Shown(touchHint));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(BedSledTest, SledIsJudgedAtTheFourthTap) {
    struct Case {
        std::vector<const char*> taps;
        bool done;
    };
    // All four letters must be among the four taps: S, L, E, S leaves D unset and fails, and a
    // wrong part uses up one of the four.
    const Case cases[] = {
        {{"S", "L", "E", "D"}, true},       {{"D", "E", "L", "S"}, true},
        {{"S", "L", "E", "S"}, false},      {{"S", "L", "Hidden", "D"}, false},
        {{"B", "E", "D", "S"}, false},      {{"S", "S", "L", "E"}, false},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const char* t : c.taps) trace += std::string(t) + " ";
        SCOPED_TRACE(trace);
        script->TouchLetters("SLED");
        for (size_t i = 0; i + 1 < c.taps.size(); ++i) Tap(scene->Find(c.taps[i]));
        EXPECT_EQ(script->tapCount, 3);
        sounds.clear();
        Tap(scene->Find(c.taps.back()));
        EXPECT_EQ(sounds, (std::vector<std::string>{c.taps.back()})) << "every tap is heard";
        const double fourth = Time::time();
        EXPECT_EQ(script->bTouchEnable, !c.done);
        EXPECT_EQ(Shown(touchHint), !c.done);
        EXPECT_EQ(Result(), 0);
        if (c.done) {
            Until(fourth + 0.9);
            EXPECT_EQ(Result(), 0) << "not before a second has passed";
            Until(fourth + 1.1);
            EXPECT_EQ(Result(), 1);
        } else {
            EXPECT_EQ(script->tapCount, 0) << "a fresh start";
            EXPECT_EQ(script->bCheckLetters, std::vector<bool>(4, false));
            // A right word reports after about one second, so waiting 2.5 shows that no late
            // result follows a wrong one.
            Until(fourth + 2.5);
            EXPECT_EQ(Result(), 0);
        }
        EXPECT_FALSE(Next()) << "the sled's step tells \"Result\", never \"Next\"";
    }
}

TEST_F(BedSledTest, AFreshStartTakesFourMoreTapsOnTheModel) {
    script->TouchLetters("SLED");
    TapAll({"S", "L", "E", "S"});
    TapAll({"L", "E", "D"});
    TapAt({790, 590});     // nothing there
    TapAll({"Behind"});    // over the on-screen control
    EXPECT_EQ(script->tapCount, 3) << "only taps that hit the model count";
    EXPECT_TRUE(script->bTouchEnable) << "three taps of the second try are not judged yet";
    TapAll({"S"});
    EXPECT_FALSE(script->bTouchEnable);
    Until(Time::time() + 1.1);
    EXPECT_EQ(Result(), 1);
}

TEST_F(BedSledTest, ADragOfMoreThan100PixelsInAnyDirectionGoesOn) {
    struct Case {
        Vector2 move;
        bool done;
    };
    // The straight-line distance must exceed 100: (-60, 70) is about 92 and fails though its parts
    // add up to 130, (-71, -71) is about 100.4 and passes though neither part reaches 100, and
    // exactly 100 fails.
    const Case cases[] = {{{150, 0}, true},  {{0, -101}, true}, {{80, 0}, false},
                          {{-60, 70}, false}, {{-71, -71}, true}, {{0, 100}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move.x) + ", " + std::to_string(c.move.y));
        animator->SetInteger("Result", 1);
        script->Drag();
        EXPECT_EQ(Result(), 0);
        EXPECT_FALSE(Next());
        EXPECT_TRUE(Shown(dragHint));
        Swipe({400, 300}, Vector2{400, 300} + c.move);
        EXPECT_EQ(Next(), c.done);
        EXPECT_EQ(script->bDragEnable, !c.done);
        EXPECT_EQ(Shown(dragHint), !c.done);
    }
}

TEST_F(BedSledTest, NoDragCountsWhileALetterStepIsArmed) {
    script->TouchLetters("BED");
    script->Drag();
    Swipe({400, 300}, {700, 300});
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bDragEnable);
    TapAll({"B", "E", "D"});
    Until(Time::time() + 2.1);  // the check disarms the letters, "Next" follows
    // The word has just set "Next"; clearing it makes the true below the swipe's own doing. The
    // drag armed earlier is still waiting, so Drag is not called again.
    animator->SetBool("Next", false);
    Swipe({400, 300}, {400, 100});
    EXPECT_TRUE(Next());
    EXPECT_FALSE(script->bDragEnable);
}

}  // namespace
}  // namespace wl::test
