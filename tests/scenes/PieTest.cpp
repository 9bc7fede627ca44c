#include <gtest/gtest.h>

#include "dialogue/DialogueBase.h"
#include "scenes/Phone.h"
#include "scenes/Pie.h"
#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class PieTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        dialogue = model->AddComponent<DialogueBase>();
        dialogue->bScale = true;
        phoneCanvas = AddCanvas("phoneCanvas");
        keypad = AddUi(phoneCanvas, "Phone", {0, 0, 400, 600});
        AddUi(keypad, "number", {0, 500, 400, 80})->AddComponent<Text>();
        phone = keypad->AddComponent<Phone>();
        gestureCanvas = Hint("gestureCanvas");
        script = AddScript<Pie>();
        script->phoneCanvas = phoneCanvas;
        script->gestureCanvas = gestureCanvas;
        Frames(1);
    }
    // Two fingers down together at x = 400 ± gap / 2, then closing in steps to end apart.
    void Pinch(float gap, float end, int steps = 3) {
        const float y = 300;
        Input::SetFinger(0, {400 - gap / 2, y}, true);
        Input::SetFinger(1, {400 + gap / 2, y}, true);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float d = gap + (end - gap) * static_cast<float>(i) / steps;
            Input::SetFinger(0, {400 - d / 2, y}, true);
            Input::SetFinger(1, {400 + d / 2, y}, true);
            Frames(1);
        }
        Input::SetFinger(0, {400 - end / 2, y}, false);
        Input::SetFinger(1, {400 + end / 2, y}, false);
        Frames(1);
    }
    DialogueBase* dialogue = nullptr;
    GameObject *phoneCanvas = nullptr, *keypad = nullptr, *gestureCanvas = nullptr;
    Phone* phone = nullptr;
    Pie* script = nullptr;
};

TEST_F(PieTest, StartHidesThePhoneAndTheHintAndWiresTheKeypad) {
    EXPECT_FALSE(Shown(phoneCanvas));
    EXPECT_FALSE(Shown(gestureCanvas));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_TRUE(script->bSupportScaleOpr);
    ASSERT_TRUE(static_cast<bool>(phone->action));
    phone->action();
    EXPECT_TRUE(Next());
}

TEST_F(PieTest, FingersThatCloseByMoreThan200PixelsCompleteThePinch) {
    struct Case {
        float from, to;
        int steps;
        bool completes;
    };
    const Case cases[] = {
        {600, 350, 3, true}, {600, 450, 3, false},
        {600, 399, 1, true}, {600, 400, 2, false},  // exactly 200 closer is not more
        {300, 50, 5, true},  {350, 600, 3, false},  // apart, not together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        dialogue->bScale = true;
        script->PinchAction();
        EXPECT_EQ(lines.back(), "I [Pie] PinchAction");
        EXPECT_FALSE(Next());
        EXPECT_TRUE(Shown(gestureCanvas));
        EXPECT_FALSE(dialogue->bScale) << "no scaling of the model during the step";
        Pinch(c.from, c.to, c.steps);
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(gestureCanvas), !c.completes);
        EXPECT_EQ(dialogue->bScale, c.completes) << "scaling comes back with the step's end";
        script->bTouchEnable = false;
        StoryHint::Hide(gestureCanvas);
    }
}

TEST_F(PieTest, OneFingerOrADisarmedStepIsNoPinch) {
    Pinch(600, 100);
    EXPECT_FALSE(Next());
    script->PinchAction();
    Down(0, {100, 300});
    Move(0, {600, 300});
    Up(0, {600, 300});
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
}

TEST_F(PieTest, TheRightNumberOnThePhoneReleasesTheStoryAfterTheKeypadSlidesAway) {
    script->ShowPhone();
    EXPECT_EQ(lines.back(), "I [Pie] ShowPhone");
    EXPECT_FALSE(Next());
    EXPECT_TRUE(Shown(phoneCanvas));
    Frames(70);
    for (char digit : std::string(Phone::kNumber)) {
        GameObject* key = keypad->Find(std::string(1, digit));
        if (!key) key = AddUi(keypad, std::string(1, digit), {0, 0, 50, 50});
        Registry::Instance().Call(*phone, "OnTouchKey", Arg::Obj(key));
    }
    Registry::Instance().Call(*phone, "OnDial", Arg::Obj(keypad));
    Until(Time::time() + 0.9);
    EXPECT_FALSE(Next());
    Until(Time::time() + 0.2);
    EXPECT_TRUE(Next());
    EXPECT_FALSE(Shown(phoneCanvas));
}

}  // namespace
}  // namespace wl::test
