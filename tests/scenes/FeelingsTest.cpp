/*
 * Checks the Feelings script, whose Touch takes the name of the collider the child must tap. Touch
 * stores the name, arms the script and clears "Next"; a fresh single touch on the collider with
 * that name sets "Next", disarms the script and empties the stored name. The fixture's colliders
 * include a longer name and a second "Happy" under an on-screen control, so near misses can be
 * told from hits.
 */
#include <gtest/gtest.h>

#include "scenes/Feelings.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class FeelingsTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        script = AddScript<Feelings>();
        Collider("Happy", 1, 0);
        Collider("Sad", 2.5f, 0);
        Collider("HappyFace", 4, 0);
        hiddenHappy = Collider("Happy", -5.5f, 0);  // behind the on-screen control
        Frames(1);
    }
    // "hidden" is a key for the tables, not an object name: both "Happy" colliders have the same
    // path, so the covered one is reached through its pointer.
    GameObject* Named(const std::string& what) {
        return what == "hidden" ? hiddenHappy : scene->Find("Model/" + what);
    }
    GameObject* hiddenHappy = nullptr;
    Feelings* script = nullptr;
};

TEST_F(FeelingsTest, OnlyTheExactNameOutsideTheControlsCompletesAndClearsTheTarget) {
    struct Case {
        const char* target;
        const char* tapped;
        bool completes;
    };
    // "HappyFace" contains "Happy" and "happy" differs only in case, so the match has to be whole
    // and case-sensitive.
    const Case cases[] = {{"Happy", "Happy", true},   {"Happy", "HappyFace", false},
                          {"Happy", "Sad", false},    {"Happy", "hidden", false},
                          {"Sad", "Sad", true},       {"happy", "Happy", false},
                          {"HappyFace", "HappyFace", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.tapped);
        animator->SetBool("Next", true);
        script->Touch(c.target);
        EXPECT_EQ(lines.back(), std::string("I [Feelings] Touch[") + c.target + "]");
        EXPECT_FALSE(Next());
        EXPECT_TRUE(script->bTouchEnable);
        sounds.clear();
        Down(0, ScreenOf(Named(c.tapped)));
        EXPECT_EQ(Next(), c.completes);
        Up(0, ScreenOf(Named(c.tapped)));
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(script->touchName, c.completes ? "" : c.target);
        EXPECT_EQ(sounds, c.completes ? std::vector<std::string>{c.tapped}
                                      : std::vector<std::string>{});
        // A case that does not complete leaves the script armed, so it is disarmed by hand before
        // the next one.
        script->bTouchEnable = false;
    }
}

TEST_F(FeelingsTest, ATouchHeldFromBeforeTheStepAndTwoFingersDoNotCount) {
    const Vector2 happy = ScreenOf(Named("Happy"));
    // The finger lands before Touch arms the step, so its first frame has passed by the time the
    // script listens.
    Down(0, happy);
    script->Touch("Happy");
    Frames(3);
    Up(0, happy);
    EXPECT_FALSE(Next()) << "only a touch's first frame counts";
    // Finger 1 is already down when finger 0 lands on the target, so that landing happens with two
    // touches present.
    Down(1, {700, 40});
    Down(0, happy);
    Up(0, happy);
    Up(1, {700, 40});
    EXPECT_FALSE(Next()) << "two fingers are no tap";
    Tap(Named("Happy"));
    EXPECT_TRUE(Next());
}

TEST_F(FeelingsTest, ArmingAgainReplacesTheTarget) {
    script->Touch("Happy");
    script->Touch("Sad");
    Tap(Named("Happy"));
    EXPECT_FALSE(Next());
    Tap(Named("Sad"));
    EXPECT_TRUE(Next());
}

}  // namespace
}  // namespace wl::test
