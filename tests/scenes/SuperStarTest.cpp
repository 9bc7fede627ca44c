/*
 * Checks a story script whose steps are chosen by index. Touch stores the index as the mode and,
 * for 0 to 4, writes a label, shows the hint and arms the script; a tap then completes the step or
 * is ignored. Indexes 0, 1, 3 and 4 want one tap on a collider whose name contains the target,
 * while index 2 wants S, T, A and R in that order, counted in letIndex. The fixture plays an
 * animator with a bool for each letter beside "Next", and the tests read progress from those
 * bools, the hint, the log lines and the sounds.
 */
#include <gtest/gtest.h>

#include "scenes/StoryHint.h"
#include "scenes/SuperStar.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class SuperStarTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        // The letters' bools beside "Next".
        Play(R"({"parameters": [{"name": "Next", "type": "bool"}, {"name": "S", "type": "bool"},
                 {"name": "T", "type": "bool"}, {"name": "A", "type": "bool"},
                 {"name": "R", "type": "bool"}],
            "states": [{"name": "Wait"}]})");
        hint = Hint("canvasTouchGesture");
        script = AddScript<SuperStar>();
        script->canvasTouchGesture = hint;
        float x = -4;
        // x grows before each use, so the letters stand at -2.5, -1, 0.5 and 2, in the row below
        // the other colliders.
        for (const char* name : {"S", "T", "A", "R"}) Collider(name, x += 1.5f, -1.5f);
        Collider("Sheep_Body", -3, 1.5f);
        Collider("Trunk", -1, 1.5f);
        Collider("BigStar", 1, 1.5f);
        Collider("STAR", 3, 1.5f);
        Frames(1);
    }
    // Reads the four bools in the word's order, so {true, true, false, false} means that S and T
    // are done.
    std::vector<bool> LetterBools() {
        std::vector<bool> out;
        for (const char* l : {"S", "T", "A", "R"}) out.push_back(animator->GetBool(l));
        return out;
    }
    GameObject* hint = nullptr;
    SuperStar* script = nullptr;
};

TEST_F(SuperStarTest, EachIndexHasItsLabelAndOthersOnlyChangeTheMode) {
    struct Case {
        int index;
        const char* label;  // null: nothing armed
    };
    const Case cases[] = {{0, "点击茜茜"}, {1, "点击箱子"}, {2, "点击STAR字母"}, {3, "点击星星"},
                          {4, "点击星星"}, {5, nullptr},    {7, nullptr},        {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        script->Reset();
        StoryHint::Hide(hint);
        // The placeholder shows whether Touch wrote a label: for 5, 7 and -1 it must still read
        // "?" afterwards.
        StoryHint::SetLabel(script->gestureLable, "?");
        script->bTouchEnable = false;
        script->Touch(c.index);
        EXPECT_EQ(script->_mode, c.index);
        EXPECT_FALSE(Next());
        EXPECT_EQ(script->bTouchEnable, c.label != nullptr);
        EXPECT_EQ(Shown(hint), c.label != nullptr);
        EXPECT_EQ(Label(hint), c.label ? c.label : "?");
    }
}

TEST_F(SuperStarTest, ATapStepWantsAColliderWhoseNameContainsItsTarget) {
    struct Case {
        int index;
        const char* tapped;
        bool completes;
    };
    const Case cases[] = {
        {0, "Sheep_Body", true}, {0, "Trunk", false},  {1, "Trunk", true},
        {1, "BigStar", false},   {3, "BigStar", true}, {3, "STAR", false},  // case counts
        {4, "BigStar", true},    {4, "S", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " <- " + c.tapped);
        lines.clear();
        sounds.clear();
        script->Touch(c.index);
        Tap(scene->Find(c.tapped));
        // The hit line is logged for a wrong tap as well, so the log tells that the collider was
        // hit even where the step goes on waiting.
        EXPECT_EQ(Lines(std::string("I Hit: ") + c.tapped), 1);
        EXPECT_EQ(Next(), c.completes);
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        EXPECT_EQ(sounds,
                  c.completes ? std::vector<std::string>{c.tapped} : std::vector<std::string>{});
        // A case with a wrong tap ends still armed and with the hint shown, so both are put back
        // before the next index is armed.
        script->bTouchEnable = false;
        StoryHint::Hide(hint);
    }
}

TEST_F(SuperStarTest, TheLettersOfStarComeInOrderEachSettingItsBool) {
    script->Reset();
    script->Touch(2);
    TapAll({"T"});  // not S first: nothing moves on
    EXPECT_EQ(script->letIndex, 0);
    EXPECT_EQ(LetterBools(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(sounds.empty());
    // Row i holds the bools expected after the letter word[i]; R is tapped apart from the loop
    // because only the last letter releases "Next".
    const std::vector<std::vector<bool>> after = {
        {true, false, false, false}, {true, true, false, false}, {true, true, true, false}};
    const char* word[] = {"S", "T", "A"};
    for (size_t i = 0; i < 3; ++i) {
        TapAll({word[i]});
        EXPECT_EQ(LetterBools(), after[i]) << word[i];
        EXPECT_FALSE(Next()) << word[i];
        EXPECT_TRUE(Shown(hint));
    }
    TapAll({"R"});
    EXPECT_EQ(LetterBools(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(Next());
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(sounds, (std::vector<std::string>{"S", "T", "A", "R"}));
    // Five hits for four letters: the early T was logged too, though it played no sound and set no
    // bool.
    EXPECT_EQ(Lines("I Hit: "), 5);
}

TEST_F(SuperStarTest, ADoneWordStaysDoneForEveryFurtherTapAndStep) {
    script->Touch(2);
    TapAll({"S", "T", "A", "R"});
    ASSERT_TRUE(Next());
    // Never disarmed: a further tap releases "Next" again.
    script->Reset();
    EXPECT_FALSE(Next());
    TapAll({"Trunk"});
    EXPECT_TRUE(Next());
    EXPECT_TRUE(script->bTouchEnable);
    // The index is never reset: a second letter step is done by its first tap.
    script->Reset();
    script->Touch(2);
    // letIndex is still 4 from the first word, so even a collider that is no letter finishes the
    // step, and the index stays at 4.
    TapAll({"BigStar"});
    EXPECT_TRUE(Next());
    EXPECT_EQ(script->letIndex, 4);
}

TEST_F(SuperStarTest, AStepAfterTheLettersGoesBackToItsOwnTarget) {
    script->Touch(2);
    TapAll({"S", "T", "A", "R"});
    script->Reset();
    script->Touch(3);
    // The full letIndex has no say once the mode is 3: neither a letter nor the trunk releases
    // "Next", and only the star's own collider does.
    TapAll({"R", "Trunk"});
    EXPECT_FALSE(Next());
    TapAll({"BigStar"});
    EXPECT_TRUE(Next());
    EXPECT_FALSE(script->bTouchEnable);
}

}  // namespace
}  // namespace wl::test
