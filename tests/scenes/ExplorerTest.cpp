/*
 * Drives the Explorer script through simulated touches and direct calls, and judges it by the
 * animator's "Next" flag, the visibility of three canvases, the log and the sounds played. The
 * fixture wires the canvases into the script before the first frame, so start-up already works on
 * them. A test arms a step by calling a script method, which clears "Next", and then supplies what
 * should release it. The bottle step is released by a touch on a collider, the telescope step by a
 * second method call.
 */
#include <gtest/gtest.h>

#include "scenes/Explorer.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class ExplorerTest : public StorySceneTest {
protected:
    // The canvases must be assigned before Frames(1), because the script starts in that frame and
    // hides them. The collider names surround the target "Bottle Collider" with a shorter and a
    // longer one, so a loose name match would show up as a wrong completion.
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        button = AddCanvas("telescopeButton");
        view = AddCanvas("telescopeView");
        script = AddScript<Explorer>();
        script->canvasTouchGesture = hint;
        script->telescopeButton = button;
        script->telescopeView = view;
        Collider("Bottle Collider", 1, 0);
        Collider("Bottle", 2.5f, 0);
        Collider("Bottle Collider Cap", 4, 0);
        hiddenBottle = Collider("Bottle Collider", -5.5f, 0);  // behind the on-screen control
        Frames(1);
    }
    // Two objects share this path. The lookup yields the reachable one at x = 1, which is why the
    // covered one is kept in hiddenBottle instead of being looked up.
    GameObject* Bottle() { return scene->Find("Model/Bottle Collider"); }
    GameObject *hint = nullptr, *button = nullptr, *view = nullptr, *hiddenBottle = nullptr;
    Explorer* script = nullptr;
};

TEST_F(ExplorerTest, StartHidesTheHintTheButtonAndTheView) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(Shown(view));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_EQ(Label(hint), "?") << "the content's label stays";
}

TEST_F(ExplorerTest, OnlyTheBottleColliderOutsideTheControlsCompletesTheStep) {
    struct Case {
        const char* what;
        bool completes;
    };
    const Case cases[] = {{"Model/Bottle", false},
                          {"Model/Bottle Collider Cap", false},
                          {"hidden", false},
                          {"Model/Bottle Collider", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Raised by hand so that the false value after TouchBottle proves the call cleared it.
        animator->SetBool("Next", true);
        script->TouchBottle();
        EXPECT_EQ(lines.back(), "I [Explorer] TouchBottle");
        EXPECT_FALSE(Next());
        EXPECT_TRUE(Shown(hint));
        sounds.clear();
        GameObject* go = std::string(c.what) == "hidden" ? hiddenBottle : scene->Find(c.what);
        Down(0, ScreenOf(go));
        // Read between Down and Up, which ties the completion to the touch-down and not to the
        // release.
        EXPECT_EQ(Next(), c.completes);
        Up(0, ScreenOf(go));
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        EXPECT_EQ(sounds, c.completes ? std::vector<std::string>{"Bottle Collider"}
                                      : std::vector<std::string>{});
    }
    // Disarmed: the bottle again does nothing.
    animator->SetBool("Next", false);
    Tap(Bottle());
    EXPECT_FALSE(Next());
}

TEST_F(ExplorerTest, TheTelescopeButtonWaitsAndItsPressShowsTheView) {
    animator->SetBool("Next", true);
    script->ShowTelescopeButton();
    EXPECT_FALSE(Next());
    EXPECT_TRUE(Shown(button));
    EXPECT_FALSE(Shown(view));
    // Sixty idle frames show that no timer releases the step.
    Frames(60);
    EXPECT_FALSE(Next()) << "only the button lets the story go on";
    script->ShowTelescope();
    EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(Shown(view));
    EXPECT_TRUE(Next());
    script->HideTelescope();
    EXPECT_FALSE(Shown(view));
    EXPECT_FALSE(Shown(button));
    EXPECT_TRUE(Next()) << "hiding the view leaves the animation alone";
}

TEST_F(ExplorerTest, WithoutItsObjectsTheOperationsStillStepTheStory) {
    // The fields are emptied after start-up has run, so this covers the later calls and not a
    // start without canvases.
    script->canvasTouchGesture = nullptr;
    script->telescopeButton = nullptr;
    script->telescopeView = nullptr;
    script->TouchBottle();
    Tap(Bottle());
    EXPECT_TRUE(Next());
    script->ShowTelescopeButton();
    EXPECT_FALSE(Next());
    script->ShowTelescope();
    script->HideTelescope();
    EXPECT_TRUE(Next());
}

}  // namespace
}  // namespace wl::test
