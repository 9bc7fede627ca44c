/*
 * Checks the GetYourCoat script, where Touch names the collider to tap and the hint's label is
 * built from that name. Arming clears "Next" and shows the hint; a touch-down on the collider with
 * exactly that name plays its sound, sets "Next", hides the hint and disarms. One test runs single
 * steps from a table, the other two steps in a row from start-up.
 */
#include <gtest/gtest.h>

#include "scenes/GetYourCoat.h"
#include "scenes/StoryHint.h"
#include "tests/support/TapStepSceneTest.h"

namespace wl::test {
namespace {

class GetYourCoatTest : public TapStepSceneTest<GetYourCoat> {
protected:
    void SetUp() override {
        TapStepSceneTest::SetUp();
        // The names overlap on purpose: "外套" begins "外套架" and "Hat" ends "RedHat", so neither a
        // prefix nor a suffix match would pass.
        Start({"外套", "外套架", "Hat", "RedHat"});
    }
};

TEST_F(GetYourCoatTest, TheLabelNamesTheTargetAndOnlyThatExactNameCompletes) {
    struct Case {
        const char* target;
        const char* label;
        const char* tapped;
        bool completes;
    };
    // The last case has an empty target: the label is then the bare "点击", and a tap on "Hat" does
    // not complete the step.
    const Case cases[] = {
        {"外套", "点击外套", "外套", true},      {"外套", "点击外套", "外套架", false},
        {"Hat", "点击Hat", "RedHat", false},     {"Hat", "点击Hat", "Hat", true},
        {"外套架", "点击外套架", "外套", false}, {"", "点击", "Hat", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " <- " + c.tapped);
        // A case that does not complete leaves the step armed, so each case starts by disarming.
        Disarm();
        animator->SetBool("Next", true);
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
        EXPECT_EQ(sounds,
                  c.completes ? std::vector<std::string>{c.tapped} : std::vector<std::string>{});
    }
}

TEST_F(GetYourCoatTest, FromTheStartTwoStepsInARowEachWaitForTheirOwnTarget) {
    // The start-up: hint hidden, disarmed, "Next" cleared, so the story waits for the first.
    EXPECT_FALSE(Shown(hint) || script->bTouchEnable || Next());
    TapOn("外套");
    EXPECT_TRUE(sounds.empty());
    script->Touch("外套");
    TapOn("Hat");
    EXPECT_FALSE(Next());
    TapOn("外套");
    EXPECT_TRUE(Next());
    script->Touch("Hat");
    EXPECT_FALSE(Next());
    EXPECT_EQ(Label(hint), "点击Hat");
    // The first step's target no longer counts once the second step has replaced it.
    TapOn("外套");
    EXPECT_FALSE(Next());
    TapOn("Hat");
    EXPECT_TRUE(Next());
    EXPECT_EQ(sounds, (std::vector<std::string>{"外套", "Hat"}));
}

}  // namespace
}  // namespace wl::test
