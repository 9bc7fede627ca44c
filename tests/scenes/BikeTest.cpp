/*
 * Checks a script with two steps: tapping the letters of a configurable word and swiping to pick a
 * direction. The word and hints are set before the first frame, when the script upper-cases the
 * word and hides the hints. TouchLetters leads to "Next" after a delay, ChooseDirection to "Dir"
 * once the swipe is made, and while both are armed the letters hold the swipe back.
 */
#include <gtest/gtest.h>

#include "scenes/Bike.h"
#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class BikeTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        touchHint = Hint("canvasTouchGesture");
        swipeHint = Hint("canvasSwipeGesture");
        script = AddScript<Bike>();
        script->letters = "bike";  // as the content may give it
        script->canvasTouchGesture = touchHint;
        script->canvasSwipeGesture = swipeHint;
        float x = -1;
        for (const char* name : {"B", "I", "K", "E"}) Collider(name, x += 1.5f, 0);
        // Unlike the letters, this one lies under the on-screen control, so a tap on it does not
        // reach the model.
        Collider("Hidden", -5.5f, 0);
        Frames(1);
    }
    int Dir() { return animator->GetInteger("Dir"); }
    GameObject *touchHint = nullptr, *swipeHint = nullptr;
    Bike* script = nullptr;
};

TEST_F(BikeTest, StartUpperCasesTheWordAndHidesBothHints) {
    EXPECT_EQ(script->letters, "BIKE");
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>(4, false)));
    EXPECT_FALSE(Shown(touchHint));
    EXPECT_FALSE(Shown(swipeHint));
}

TEST_F(BikeTest, TheLettersInAnyOrderReleaseNextAfterTheCheck) {
    StoryHint::SetLabel(script->gestureLable, "given by the content");
    script->TouchLetters();
    EXPECT_TRUE(Shown(touchHint));
    EXPECT_EQ(Label(touchHint), "given by the content");
    for (const char* name : {"E", "K", "Hidden", "I", "E", "B"}) Tap(scene->Find(name));
    EXPECT_EQ(Count("Hidden"), 0) << "a touch over a control is not a tap";
    EXPECT_EQ(Count("E"), 2);
    const double last = Time::time();
    const double at = NextAt(last + 3);
    EXPECT_TRUE(Logged("I Check(ok)"));
    EXPECT_GT(at, last + 1);
    EXPECT_LT(at, last + 2.05);
    EXPECT_FALSE(Shown(touchHint));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(BikeTest, AHorizontalSwipeOfMoreThan100PixelsChoosesTheDirection) {
    struct Case {
        Vector2 move;
        int dir;  // 0: no choice, the step stays armed
    };
    // Only the sideways part counts and must exceed 100: (101, 90) gives 2 for right, (-101, -300)
    // gives 1 for left despite the larger vertical part, and -100 is too short.
    const Case cases[] = {{{150, 0}, 2}, {{-150, 0}, 1}, {{80, 0}, 0},     {{-100, 0}, 0},
                          {{0, 300}, 0}, {{101, 90}, 2}, {{-101, -300}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.move.x) + ", " + std::to_string(c.move.y));
        // Arming again resets "Dir", so a 2 or 1 chosen in one case is gone before the next swipe.
        script->ChooseDirection();
        EXPECT_EQ(Dir(), 0);
        EXPECT_TRUE(Shown(swipeHint));
        Swipe({400, 300}, Vector2{400, 300} + c.move);
        EXPECT_EQ(Dir(), c.dir);
        EXPECT_EQ(script->bSwipeEnable, c.dir == 0);
        EXPECT_EQ(Shown(swipeHint), c.dir == 0);
    }
}

TEST_F(BikeTest, NoSwipeCountsWhileTheLetterStepIsArmed) {
    script->TouchLetters();
    script->ChooseDirection();
    Swipe({400, 300}, {700, 300});
    EXPECT_EQ(Dir(), 0);
    // The swipe was ignored, not used up: the step stays armed and takes the next one once the
    // letters are done.
    EXPECT_TRUE(script->bSwipeEnable);
    for (const char* name : {"B", "I", "K", "E"}) Tap(scene->Find(name));
    Until(Time::time() + 1.1);  // the check disarms the letters
    Swipe({400, 300}, {100, 300});
    EXPECT_EQ(Dir(), 1);
}

}  // namespace
}  // namespace wl::test
