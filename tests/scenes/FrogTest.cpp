/*
 * Checks the Frog script's two jobs: a step that any reachable collider completes, and a rocket
 * tail that appears together with a colour grading blend. SetTouchEnable arms the step, and the
 * first hit sets "Next" and disarms it. ShowRocketTail hangs an object on a named bone of the
 * model and blends the camera's grading to 1 over time. The blend does not depend on the bone, but
 * it ends with the model.
 */
#include <gtest/gtest.h>

#include "platform/engine/world/ColorGrading.h"
#include "scenes/Frog.h"
#include "tests/support/StorySceneTest.h"
#include "tests/support/WorldTestSupport.h"

namespace wl::test {
namespace {

class FrogTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        UseAppAssets();
        grading = camera->gameObject()->AddComponent<ColorGrading>();
        // The bone sits two levels below the model, so the script has to find it by name deeper
        // than the direct children.
        rig = AddObject("rocket_rig:Rocket_Jnt8", AddObject("Rocket", model));
        script = AddScript<Frog>();
        Collider("Frog", 1, 0);
        Collider("Lily", 3, -1);
        Collider("Hidden", -5.5f, 0);
        Frames(1);
    }
    ColorGrading* grading = nullptr;
    GameObject* rig = nullptr;
    Frog* script = nullptr;
};

TEST_F(FrogTest, AnyHitOutsideTheControlsGoesOnOnce) {
    Tap(scene->Find("Lily"));
    EXPECT_FALSE(Next()) << "not armed yet";
    script->SetTouchEnable();
    Tap(scene->Find("Hidden"));  // behind the on-screen control
    TapAt({700, 40});            // nothing there
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
    Down(0, ScreenOf(scene->Find("Lily")));
    EXPECT_TRUE(Next());
    Up(0, ScreenOf(scene->Find("Lily")));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Lily"}));
    EXPECT_FALSE(script->bTouchEnable);
    // Cleared by hand, so the next tap would show if the step were still armed.
    animator->SetBool("Next", false);
    Tap(scene->Find("Frog"));
    EXPECT_FALSE(Next());
    EXPECT_FALSE(Logged("I Frog::Test"));
    script->Test();
    EXPECT_EQ(lines.back(), "I Frog::Test");
}

TEST_F(FrogTest, TheRocketTailSitsOnTheBoneAndTheGradingBlendsInOverFiveSeconds) {
    // A start other than 0 shows that the blend runs from the current value: after 2.5 of 5 s it
    // is 0.4 + 0.6 * 0.5 = 0.7, where a blend from 0 would give 0.5.
    grading->blend = 0.4f;
    script->ShowRocketTail();
    EXPECT_TRUE(Logged("I Frog::ShowRocketTail"));
    EXPECT_FALSE(Logged("obl == null"));
    GameObject* tail = rig->Find("rocketTail");
    ASSERT_NE(tail, nullptr);
    EXPECT_TRUE(Near(tail->transform()->localPosition, {0, 0, 0}));
    EXPECT_TRUE(Near(tail->transform()->localScale, {1, 1, 1}));
    const double start = Time::time();
    Until(start + 2.5);
    EXPECT_NEAR(grading->blend, 0.7f, 0.02f);  // halfway from where it was
    Until(start + 4.9);
    EXPECT_LT(grading->blend, 1);
    Until(start + 5.05);
    EXPECT_FLOAT_EQ(grading->blend, 1);
}

TEST_F(FrogTest, WithoutTheBoneNoTailIsMadeButTheGradingStillBlends) {
    Destroy(rig);
    Frames(1);
    script->ShowRocketTail();
    EXPECT_TRUE(Logged("I Frog::ShowRocketTail(obl == null)"));
    Until(Time::time() + 5.1);
    EXPECT_FLOAT_EQ(grading->blend, 1);
}

TEST_F(FrogTest, RemovingTheModelSwitchesTheGradingOff) {
    script->ShowRocketTail();
    // One second in, the blend is still running, so removing the model has to stop it as well as
    // reset the value.
    Until(Time::time() + 1);
    Destroy(model);
    Frames(2);
    EXPECT_EQ(grading->blend, 0);
    Frames(30);
    EXPECT_EQ(grading->blend, 0) << "the blend does not go on";
}

}  // namespace
}  // namespace wl::test
