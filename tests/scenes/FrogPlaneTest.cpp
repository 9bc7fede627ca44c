/*
 * Checks the FrogPlane script, which mixes tap steps, a spelling step and a few scene effects.
 * Touch(index) arms a step: most indexes wait for a collider whose name contains touchName, while
 * index 2 wants the letters of PLANE in order, counted in letIndex. Both kinds set "Next" on the
 * model's animator. ChangeCamera and PlaySmoke switch objects on and off apart from the steps, and
 * every object the script refers to is optional.
 */
#include <gtest/gtest.h>

#include "scenes/FrogPlane.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class FrogPlaneTest : public StorySceneTest {
protected:
    // The shadows start inactive while the sub camera starts active, so the first frame has to
    // change both for the start-up test to pass.
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        subCamera = AddObject("SubCamera", model);
        shadows = AddObject("ShadowPlanes", model);
        shadows->SetActive(false);  // the script shows them
        smoke = AddObject("Smoke", model);
        script = AddScript<FrogPlane>();
        script->canvasTouchGesture = hint;
        script->subCamera = subCamera;
        script->shadowPlanes = shadows;
        script->smoke = smoke;
        float x = -3;
        // x grows before it is used, which puts P at -2 and E at 2.
        for (const char* name : {"P", "L", "A", "N", "E"}) Collider(name, x += 1, -2);
        Collider("PaperPlane_Body", -1, 2);
        Collider("Frog", 1.5f, 2);
        Frames(1);
    }
    GameObject *hint = nullptr, *subCamera = nullptr, *shadows = nullptr, *smoke = nullptr;
    FrogPlane* script = nullptr;
};

TEST_F(FrogPlaneTest, StartShowsTheShadowsAndHidesTheSubCameraAndHint) {
    EXPECT_TRUE(shadows->activeSelf());
    EXPECT_FALSE(subCamera->activeSelf());
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_EQ(script->letIndex, 0);
}

TEST_F(FrogPlaneTest, EachIndexHasItsLabelAndOtherIndexesArmNothing) {
    struct Case {
        int index;
        const char* label;  // null: nothing armed
        const char* target;
    };
    // The order matters, since some indexes do not set touchName. Index 2 still shows "Frog" from
    // index 1, and indexes 4 and -1 still show "Plane" from index 3.
    const Case cases[] = {{0, "点击飞机", "Plane"},    {1, "点击呱哥", "Frog"},
                          {2, "点击PLANE字母", "Frog"}, {3, "点击飞机", "Plane"},
                          {4, nullptr, "Plane"},       {-1, nullptr, "Plane"}};
    for (const Case& c : cases) {
        ExpectArms(script, hint, c.index, c.label);
        EXPECT_EQ(script->touchName, c.target) << c.index;
    }
}

TEST_F(FrogPlaneTest, TapStepsWantANameThatContainsTheTargetOnTouchDown) {
    struct Case {
        int index;
        const char* wrong;
        const char* right;
    };
    // "PaperPlane_Body" fits the target "Plane" because it contains it. "P" does not fit: the
    // target must lie within the collider's name, not the other way round.
    const Case cases[] = {{1, "PaperPlane_Body", "Frog"},
                          {0, "Frog", "PaperPlane_Body"},
                          {3, "P", "PaperPlane_Body"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Log and sounds are emptied for each case, so a hit from an earlier case cannot satisfy
        // the checks.
        lines.clear();
        sounds.clear();
        script->Touch(c.index);
        TapAll({c.wrong});
        EXPECT_TRUE(Logged(std::string("I Hit: ") + c.wrong));
        EXPECT_FALSE(Next());
        EXPECT_TRUE(script->bTouchEnable);
        Down(0, ScreenOf(scene->Find(c.right)));
        EXPECT_TRUE(Next()) << "on touch-down";
        Up(0, ScreenOf(scene->Find(c.right)));
        EXPECT_TRUE(Logged(std::string("I Hit: ") + c.right));
        EXPECT_EQ(sounds, std::vector<std::string>{c.right});
        EXPECT_FALSE(script->bTouchEnable);
        EXPECT_FALSE(Shown(hint));
    }
}

TEST_F(FrogPlaneTest, TheLettersOfPlaneMustComeInOrderAndStayDone) {
    script->Touch(2);
    // With P still due, L and A are logged as hits but do not move the index.
    TapAll({"L", "A"});
    EXPECT_EQ(script->letIndex, 0);
    EXPECT_TRUE(Logged("I Hit: L"));
    EXPECT_TRUE(sounds.empty()) << "a letter out of turn is silent";
    TapAll({"P", "L", "A", "N"});
    EXPECT_EQ(script->letIndex, 4);
    EXPECT_FALSE(Next());
    EXPECT_TRUE(Shown(hint));
    TapAll({"E"});
    EXPECT_TRUE(Next());
    EXPECT_FALSE(Shown(hint));
    EXPECT_TRUE(script->bTouchEnable) << "the ordered step stays armed";
    // Cleared by hand to show that the finished word sets it again, even for a tap on "Frog",
    // which is no letter.
    animator->SetBool("Next", false);
    TapAll({"Frog"});
    EXPECT_TRUE(Next()) << "every further tap releases it again";
    // A second ordered step in the same story is done at its first tap.
    script->Touch(2);
    EXPECT_FALSE(Next());
    // Touch(2) does not start the word over. A would be out of turn in a fresh word, yet it
    // releases the story at once, and silently: the sounds remain the five from the first round.
    TapAll({"A"});
    EXPECT_TRUE(Next());
    EXPECT_EQ(sounds, (std::vector<std::string>{"P", "L", "A", "N", "E"}));
}

TEST_F(FrogPlaneTest, TheCameraAndTheSmokeFollowTheirModes) {
    struct Case {
        int mode;
        bool sub, shadows, smoke;
    };
    // Mode 0 selects the shadows, and the other modes here, -1 included, select the sub camera.
    // The smoke differs at -1: it shows for 1 and 2 but not for 0 or -1.
    const Case cases[] = {{1, true, false, true},
                          {0, false, true, false},
                          {2, true, false, true},
                          {-1, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        script->ChangeCamera(c.mode);
        script->PlaySmoke(c.mode);
        EXPECT_EQ(subCamera->activeSelf(), c.sub);
        EXPECT_EQ(shadows->activeSelf(), c.shadows);
        EXPECT_EQ(smoke->activeSelf(), c.smoke);
    }
}

TEST_F(FrogPlaneTest, ResetHoldsTheAnimation) {
    // Raised first, so the check shows that Reset clears it.
    animator->SetBool("Next", true);
    script->Reset();
    EXPECT_FALSE(Next());
    EXPECT_FALSE(script->bTouchEnable);
}

// No hint, camera, shadows or smoke in the content: those effects are skipped, the steps work.
TEST_F(FrogPlaneTest, WithoutItsOptionalObjectsTheStepsStillWork) {
    // The wired script goes first, and a frame passes, so that the bare one alone handles the
    // touches.
    Destroy(script);
    Frames(1);
    auto* bare = AddScript<FrogPlane>();
    Frames(1);
    bare->ChangeCamera(1);
    bare->PlaySmoke(1);
    bare->Touch(1);
    EXPECT_TRUE(bare->bTouchEnable);
    TapAll({"Frog"});
    EXPECT_TRUE(Next());
    bare->ChangeCamera(0);
    // Lines must begin with 'I', so skipping an absent object may not log at another level.
    for (const std::string& l : lines) EXPECT_EQ(l[0], 'I') << l;
}

}  // namespace
}  // namespace wl::test
