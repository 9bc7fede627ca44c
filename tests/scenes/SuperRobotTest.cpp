/*
 * Checks a scene script that runs one tap step at a time. Touch names a collider, clears the
 * animator's "Next" bool and shows the hint. A tap on the collider of exactly that name plays its
 * sound, hides the hint, disarms the script and sets "Next", while a wrong tap changes none of
 * these. SetUp starts the scene for each test, which then drives Touch and taps and reads the
 * results from the animator, the hint and the sound list.
 */
#include <gtest/gtest.h>

#include "scenes/StoryHint.h"
#include "scenes/SuperRobot.h"
#include "tests/support/TapStepSceneTest.h"

namespace wl::test {
namespace {

class SuperRobotTest : public TapStepSceneTest<SuperRobot> {
protected:
    void SetUp() override {
        TapStepSceneTest::SetUp();
        // "RedButton" ends with "Button" and "Button_Cap" begins with it, so a suffix or prefix
        // match would show up as a wrong completion.
        Start({"Button", "RedButton", "Button_Cap", "Antenna"});
    }
};

TEST_F(SuperRobotTest, StartHidesTheHintDisarmsAndClearsNext) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Next());
    // Disarmed: a tap on anything does nothing.
    TapOn("Button");
    EXPECT_FALSE(Next());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SuperRobotTest, OnlyTheExactColliderNameCompletesTheStep) {
    struct Case {
        const char* target;
        const char* tapped;
        bool completes;
    };
    const Case cases[] = {
        {"Button", "Button", true},       {"Button", "RedButton", false},
        {"Button", "Button_Cap", false},  {"Button", "Antenna", false},
        {"RedButton", "RedButton", true}, {"Antenna", "Antenna", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.tapped);
        Disarm();
        // "Next" is set by hand so that the check after Touch proves that arming clears it.
        animator->SetBool("Next", true);
        script->Touch(c.target);
        EXPECT_FALSE(Next());
        EXPECT_TRUE(script->bTouchEnable);
        EXPECT_TRUE(Shown(hint));
        TapOn(c.tapped);
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        // Only the step's own object sounds; a wrong tap gets no feedback.
        EXPECT_EQ(sounds,
                  c.completes ? std::vector<std::string>{c.tapped} : std::vector<std::string>{});
    }
}

TEST_F(SuperRobotTest, TheHintKeepsItsOwnPictureAndNoLabelText) {
    script->Touch("Button");
    EXPECT_EQ(Label(hint), "?") << "the label is not written";
    EXPECT_EQ(script->touchName, "Button");
}

TEST_F(SuperRobotTest, ArmingAgainReplacesTheTargetAndADoneStepIgnoresFurtherTaps) {
    script->Touch("Antenna");
    script->Touch("Button");
    TapOn("Antenna");
    EXPECT_FALSE(Next());
    TapOn("Button");
    EXPECT_TRUE(Next());
    // Clearing "Next" by hand makes a second completion visible; the sound count of 1 confirms
    // that the repeated tap was ignored.
    animator->SetBool("Next", false);
    TapOn("Button");
    EXPECT_FALSE(Next());
    EXPECT_EQ(Count("Button"), 1);
}

TEST_F(SuperRobotTest, ATapOverNothingLeavesTheStepArmed) {
    script->Touch("Button");
    TapAt({700, 550});
    EXPECT_TRUE(script->bTouchEnable);
    EXPECT_TRUE(Shown(hint));
    TapOn("Button");
    EXPECT_TRUE(Next());
}

}  // namespace
}  // namespace wl::test
