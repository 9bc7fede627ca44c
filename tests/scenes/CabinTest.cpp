/*
 * Checks a script whose Touch(mode) arms a card tap, a swipe or the letters of LOG, each with its
 * own label on the hint. The tests play finger events and watch the animator's "Next": card and
 * swipe set it on release, the letters about two seconds after the last one. A completed card tap
 * or swipe disarms the script, so a further try needs another call to Touch.
 */
#include <gtest/gtest.h>

#include "scenes/Cabin.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class CabinTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        script = AddScript<Cabin>();
        script->canvasTouchGesture = hint;
        Collider("card_front", 0, 2);
        Collider("Log", 2, 2);
        float x = -1;
        for (const char* name : {"L", "O", "G"}) Collider(name, x += 1.5f, -2);
        Frames(1);
    }
    GameObject* hint = nullptr;
    Cabin* script = nullptr;
};

TEST_F(CabinTest, EachModeHasItsLabelAndOtherModesArmNothing) {
    struct Case {
        int mode;
        const char* label;  // null: nothing armed
    };
    const Case cases[] = {
        {0, "点击卡片"}, {1, "向上滑动"}, {2, "点击字母'L','O','G'"}, {3, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) ExpectArms(script, hint, c.mode, c.label);
}

TEST_F(CabinTest, TheCardIsTappedOnReleaseByAnyColliderNamedWithCard) {
    script->Touch(0);
    GameObject* log = scene->Find("Log");
    GameObject* card = scene->Find("card_front");
    Tap(log);
    EXPECT_TRUE(Logged("I Hit: Log"));
    EXPECT_FALSE(Next());
    Down(0, ScreenOf(card));
    EXPECT_FALSE(Next()) << "the release decides";
    Up(0, ScreenOf(card));
    EXPECT_TRUE(Next());
    EXPECT_TRUE(Logged("I Hit: card_front"));
    EXPECT_EQ(Count("card_front"), 1);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
}

// The press decides whether a touch counts: it began on the control, so sliding to the card and
// letting go there does nothing and leaves the step armed.
TEST_F(CabinTest, ATouchThatWentDownOnAControlIsNoTap) {
    script->Touch(0);
    Down(0, OverControl());
    Move(0, ScreenOf(scene->Find("card_front")));
    Up(0, ScreenOf(scene->Find("card_front")));
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
}

TEST_F(CabinTest, AnyReleaseMoreThan100PixelsFromTheDownPointIsTheSwipe) {
    struct Case {
        Vector2 move;
        bool completes;
    };
    // The label asks for an upward swipe; any direction counts.
    const Case cases[] = {{{0, 150}, true},  {{0, -150}, true}, {{-150, 0}, true}, {{71, 71}, true},
                          {{70, 70}, false}, {{0, 100}, false}, {{80, 0}, false}};
    // The distance is measured in a straight line: (71, 71) is about 100.4 and completes, (70, 70)
    // is about 99 and does not, nor does exactly 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move.x) + ", " + std::to_string(c.move.y));
        // Cleared by hand, so a "Next" left by an earlier case cannot pass for this swipe's
        // result.
        animator->SetBool("Next", false);
        script->Touch(1);
        Swipe({500, 300}, Vector2{500, 300} + c.move);
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(script->bTouchEnable, !c.completes);
    }
}

TEST_F(CabinTest, TheLettersOfLogReleaseNextAfterTheCheck) {
    script->Touch(2);
    // The card is a wrong hit among the letters; it does not keep the three flags from being set.
    for (const char* name : {"G", "L", "card_front", "O"}) Tap(scene->Find(name));
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{true, true, true}));
    const double last = Time::time();
    const double at = NextAt(last + 3);
    EXPECT_GT(at, last + 1.9);
    EXPECT_LT(at, last + 2.05);
    EXPECT_FALSE(Shown(hint));
}

}  // namespace
}  // namespace wl::test
