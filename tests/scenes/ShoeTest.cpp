/*
 * Drives one Shoe script through enabling, tapping, resetting and disabling, and reads its verdict
 * from the animator's Result: 1 for the enabled name, -1 for another, 0 while nothing is judged.
 * The steps of the first test share one script and run in order, so each starts from the state the
 * one before left. The second test looks at the script's own fields after a disable.
 */
#include <gtest/gtest.h>

#include "scenes/Shoe.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class ShoeTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        auto* own = model->AddComponent<AudioSource>();
        own->playOnAwake = false;
        script = AddScript<Shoe>();
        script->errorAudioClip = AudioClip::Create("error", 4410, 1, 44100);
        Collider("Shoe", 1, 0);
        Collider("Sock", 3, 0);
        Collider("Hidden", -5.5f, 0);  // seen through the on-screen control
        Frames(1);
        // No step expects 5, so the 0 after the first "enable Shoe" proves that enabling wrote
        // Result itself.
        animator->SetInteger("Result", 5);
    }
    int Result() { return animator->GetInteger("Result"); }
    Shoe* script = nullptr;
};

TEST_F(ShoeTest, EveryTapIsJudgedUntilTapsAreSwitchedOff) {
    struct Step {
        const char* action;  // "enable X", "tap X", "reset", "disable"
        int result;
        std::vector<std::string> sounds;
    };
    const Step steps[] = {
        {"enable Shoe", 0, {}},
        {"tap Sock", -1, {"Model:error", "Sock"}},
        {"tap Shoe", 1, {"Shoe"}},
        {"tap Shoe", 1, {"Shoe"}},
        {"tap Hidden", 1, {}},  // over the control: ignored
        {"tap Sock", -1, {"Model:error", "Sock"}},
        {"reset", 0, {}},
        {"disable", 0, {}},
        {"tap Sock", 0, {}},
        {"enable Sock", 0, {}},
        {"tap Sock", 1, {"Sock"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        // Cleared per step, so the comparison below sees this step's sounds alone.
        sounds.clear();
        const std::string a = s.action;
        // A prefix test: "enable Shoe" matches at position 0, and substr(7) leaves "Shoe".
        if (a.rfind("enable ", 0) == 0)
            script->SetTouchEnable(a.substr(7));
        else if (a == "reset")
            script->ResetTouch();
        else if (a == "disable")
            script->SetTouchDisable();
        else
            Tap(scene->Find(a.substr(4)));
        Frames(1);
        EXPECT_EQ(Result(), s.result);
        EXPECT_EQ(sounds, s.sounds);
    }
    // Two wrong taps before the disable plus the right one after it; the tap while disabled logs
    // nothing.
    EXPECT_EQ(Lines("I [Shoe] touch: Sock"), 2 + 1);
    EXPECT_EQ(Lines("I [Shoe] touch: Shoe"), 2);
    EXPECT_EQ(Lines("I [Ant]点击UI"), 1);
    EXPECT_FALSE(Logged("touch: Hidden"));
    EXPECT_FALSE(Next()) << "the shoe story does not use Next";
    EXPECT_EQ(script->touchName, "Sock");
}

TEST_F(ShoeTest, DisablingForgetsTheTarget) {
    script->SetTouchEnable("Shoe");
    script->SetTouchDisable();
    EXPECT_EQ(script->touchName, "");
    EXPECT_FALSE(script->bTouchEnable);
}

}  // namespace
}  // namespace wl::test
