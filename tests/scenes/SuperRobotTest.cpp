#include <gtest/gtest.h>

#include "scenes/StoryHint.h"
#include "scenes/SuperRobot.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class SuperRobotTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        script = AddScript<SuperRobot>();
        script->canvasTouchGesture = hint;
        Collider("Button", -1, 0);
        Collider("RedButton", 1, 0);
        Collider("Button_Cap", 3, 0);
        Collider("Antenna", -3, 0);
        animator->SetBool("Next", true);
        Frames(1);
    }
    GameObject* hint = nullptr;
    SuperRobot* script = nullptr;
};

TEST_F(SuperRobotTest, StartHidesTheHintDisarmsAndClearsNext) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Next());
    // Disarmed: a tap on anything does nothing.
    Tap(scene->Find("Button"));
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
        {"Button", "Button", true},     {"Button", "RedButton", false},
        {"Button", "Button_Cap", false}, {"Button", "Antenna", false},
        {"RedButton", "RedButton", true}, {"Antenna", "Antenna", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.tapped);
        animator->SetBool("Next", true);
        sounds.clear();
        script->Touch(c.target);
        EXPECT_FALSE(Next());
        EXPECT_TRUE(script->bTouchEnable);
        EXPECT_TRUE(Shown(hint));
        Tap(scene->Find(c.tapped));
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        // Only the step's own object sounds; a wrong tap gets no feedback.
        EXPECT_EQ(sounds, c.completes ? std::vector<std::string>{c.tapped}
                                      : std::vector<std::string>{});
        StoryHint::Hide(hint);
        script->bTouchEnable = false;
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
    Tap(scene->Find("Antenna"));
    EXPECT_FALSE(Next());
    Tap(scene->Find("Button"));
    EXPECT_TRUE(Next());
    animator->SetBool("Next", false);
    Tap(scene->Find("Button"));
    EXPECT_FALSE(Next());
    EXPECT_EQ(Count("Button"), 1);
}

TEST_F(SuperRobotTest, ATapOverNothingLeavesTheStepArmed) {
    script->Touch("Button");
    TapAt({700, 550});
    EXPECT_TRUE(script->bTouchEnable);
    EXPECT_TRUE(Shown(hint));
    Tap(scene->Find("Button"));
    EXPECT_TRUE(Next());
}

}  // namespace
}  // namespace wl::test
