/*
 * Checks a story script with two single-tap steps, a two-letter step and a telescope overlay. For
 * indexes 0 and 1 a matching touch-down sets "Next" at once. For index 2 the taps mark T and R in
 * bCheckLetters, in either order, and a delayed check releases "Next" once both are marked. The
 * tests follow "Next", the hint, the sounds and the log against the engine's clock.
 */
#include <gtest/gtest.h>

#include "scenes/Track.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class TrackTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        telescope = Hint("canvasTelescope");
        script = AddScript<Track>();
        script->canvasTouchGesture = hint;
        script->canvasTelescope = telescope;
        Collider("Ramp", -3, 1.5f);
        Collider("BikeFrame", -1, 1.5f);
        Collider("Flag", 1, 1.5f);
        Collider("T", -1, -1.5f);
        Collider("R", 1, -1.5f);
        Frames(1);
    }
    GameObject *hint = nullptr, *telescope = nullptr;
    Track* script = nullptr;
};

TEST_F(TrackTest, StartHidesTheHintAndTheTelescope) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(Shown(telescope));
    EXPECT_FALSE(script->bTouchEnable);
}

TEST_F(TrackTest, EachIndexHasItsLabelAndOtherIndexesArmNothing) {
    struct Case {
        int index;
        const char* label;  // null: nothing armed
    };
    // Indexes 0 to 2 arm a step under their label; 3 and -1, just outside that range on either
    // side, must arm nothing.
    const Case cases[] = {
        {0, "点击斜坡"}, {1, "点击自行车"}, {2, "点击TR字母"}, {3, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) ExpectArms(script, hint, c.index, c.label);
}

TEST_F(TrackTest, TheTapStepsWantANameContainingTheirTargetOnTouchDown) {
    struct Case {
        int index;
        const char* tapped;
        bool completes;
    };
    const Case cases[] = {{0, "Ramp", true},
                          {0, "BikeFrame", false},
                          {1, "BikeFrame", true},
                          {1, "Ramp", false},
                          {1, "Flag", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " <- " + c.tapped);
        lines.clear();
        sounds.clear();
        script->Touch(c.index);
        Down(0, ScreenOf(scene->Find(c.tapped)));
        // Read between press and release, so a script that waited for the release would fail here.
        EXPECT_EQ(Next(), c.completes);
        Up(0, ScreenOf(scene->Find(c.tapped)));
        EXPECT_TRUE(Logged(std::string("I Hit: ") + c.tapped));
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        EXPECT_EQ(sounds,
                  c.completes ? std::vector<std::string>{c.tapped} : std::vector<std::string>{});
        // Wrong taps leave the step armed, so it is disarmed by hand before the next case.
        script->bTouchEnable = false;
    }
}

TEST_F(TrackTest, TheLettersOfTrInAnyOrderReleaseNextAfterTheCheck) {
    script->Touch(2);
    Tap(scene->Find("Flag"));  // no letter: a check is scheduled, nothing is marked
    // Slot 0 stands for T and slot 1 for R, whatever order they are tapped in.
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, false}));
    Tap(scene->Find("R"));
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, true}));
    // Stays short of the two-second delay, with only R marked, so "Next" must still be clear when
    // T is tapped.
    Until(Time::time() + 1.5);
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
    Tap(scene->Find("T"));
    const double last = Time::time();
    const double at = NextAt(last + 3);
    // Only about 1.5 seconds have passed since R, so a delay counted from R would end about half a
    // second after T. The lower bound of 1.9 seconds proves that the wait counts from the last
    // tap.
    EXPECT_GT(at, last + 1.9);
    EXPECT_LT(at, last + 2.05);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
    // In the letter step a collider that is no letter sounds too, unlike a wrong tap in the
    // single-tap steps.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Flag", "R", "T"}));
    EXPECT_EQ(Lines("I Hit: "), 0) << "the letter step writes no hit lines";
    // Three taps were made, but just one check may report success.
    EXPECT_EQ(Lines("I Check(ok)"), 1);
    EXPECT_EQ(script->bCheckLetters, (std::vector<bool>{false, false})) << "cleared by Next";
}

TEST_F(TrackTest, TheTelescopeShowsAndHides) {
    script->ShowTelescope();
    EXPECT_TRUE(Shown(telescope));
    script->HideTelescope();
    EXPECT_FALSE(Shown(telescope));
    // Without an overlay both are no-ops.
    script->canvasTelescope = nullptr;
    script->ShowTelescope();
    script->HideTelescope();
    EXPECT_FALSE(Shown(telescope));
}

}  // namespace
}  // namespace wl::test
