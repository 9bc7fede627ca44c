#include <gtest/gtest.h>

#include "scenes/GetYourCoat.h"
#include "scenes/StoryHint.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class GetYourCoatTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        hint = Hint("canvasTouchGesture");
        script = AddScript<GetYourCoat>();
        script->canvasTouchGesture = hint;
        Collider("外套", -1, 0);
        Collider("外套架", 1, 0);
        Collider("Hat", 3, 0);
        Collider("RedHat", -3, 0);
        animator->SetBool("Next", true);
        Frames(1);
    }
    GameObject* hint = nullptr;
    GetYourCoat* script = nullptr;
};

TEST_F(GetYourCoatTest, StartHidesTheHintDisarmsAndClearsNext) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Next());
}

TEST_F(GetYourCoatTest, TheLabelNamesTheTargetAndOnlyThatExactNameCompletes) {
    struct Case {
        const char* target;
        const char* label;
        const char* tapped;
        bool completes;
    };
    const Case cases[] = {
        {"外套", "点击外套", "外套", true},     {"外套", "点击外套", "外套架", false},
        {"Hat", "点击Hat", "RedHat", false},    {"Hat", "点击Hat", "Hat", true},
        {"外套架", "点击外套架", "外套", false}, {"", "点击", "Hat", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.tapped);
        animator->SetBool("Next", true);
        sounds.clear();
        script->Touch(c.target);
        EXPECT_FALSE(Next());
        EXPECT_TRUE(Shown(hint));
        EXPECT_EQ(Label(hint), c.label);
        // The touch-down decides; the release changes nothing.
        Down(0, ScreenOf(scene->Find(c.tapped)));
        EXPECT_EQ(Next(), c.completes);
        Up(0, ScreenOf(scene->Find(c.tapped)));
        EXPECT_EQ(script->bTouchEnable, !c.completes);
        EXPECT_EQ(Shown(hint), !c.completes);
        EXPECT_EQ(sounds, c.completes ? std::vector<std::string>{c.tapped}
                                      : std::vector<std::string>{});
        StoryHint::Hide(hint);
        script->bTouchEnable = false;
    }
}

TEST_F(GetYourCoatTest, TwoStepsInARowEachWaitForTheirOwnTarget) {
    script->Touch("外套");
    Tap(scene->Find("Hat"));
    EXPECT_FALSE(Next());
    Tap(scene->Find("外套"));
    EXPECT_TRUE(Next());
    script->Touch("Hat");
    EXPECT_FALSE(Next());
    EXPECT_EQ(Label(hint), "点击Hat");
    Tap(scene->Find("外套"));
    EXPECT_FALSE(Next());
    Tap(scene->Find("Hat"));
    EXPECT_TRUE(Next());
    EXPECT_EQ(sounds, (std::vector<std::string>{"外套", "Hat"}));
}

}  // namespace
}  // namespace wl::test
