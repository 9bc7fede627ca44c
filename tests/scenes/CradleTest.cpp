/*
 * Checks a night scene's script: it fades the camera's grading to night at its start, waits for
 * taps on the searchlight or the letters of CRADLE, and brings the day back when the model goes.
 * Grading, lights and the "Lights" object are created before the first frame, in which the script
 * starts to use them. Touch arms a step and "Next" reports it, on release for the searchlight and
 * after about two seconds for the letters.
 */
#include <gtest/gtest.h>

#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "scenes/Cradle.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class CradleTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        grading = camera->gameObject()->AddComponent<ColorGrading>();
        sceneLights = AddObject("Lights");
        hint = Hint("canvasTouchGesture");
        spot = AddObject("Spot", model)->AddComponent<Light>();
        spot->type = Light::Type::Spot;
        point = AddObject("Nightlight", model)->AddComponent<Light>();
        point->type = Light::Type::Point;
        script = AddScript<Cradle>();
        script->canvasTouchGesture = hint;
        script->spotLight = spot;
        script->pointLight = point;
        float x = -3;
        for (const char* name : {"C", "R", "A", "D", "L", "E"}) Collider(name, x += 1, -2);
        Collider("SearchLight", -1, 2);
        Collider("Cradle", 1.5f, 2);
        // Read before the frame that starts the script; the fade's times below count from here.
        start = Time::time();
        Frames(1);
    }
    ColorGrading* grading = nullptr;
    GameObject* sceneLights = nullptr;
    GameObject* hint = nullptr;
    Light* spot = nullptr;
    Light* point = nullptr;
    Cradle* script = nullptr;
    double start = 0;
};

TEST_F(CradleTest, NightFallsAtStart) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(script->bCheckLetters, std::vector<bool>(6, false));
    EXPECT_FALSE(sceneLights->activeSelf());
    EXPECT_FLOAT_EQ(spot->intensity, 1.3f);
    EXPECT_TRUE(spot->gameObject()->activeSelf());
    EXPECT_FALSE(point->gameObject()->activeSelf());
    // The fade takes two seconds, so 1.0 / 2 gives 0.5 here, and the checks at 1.95 and 2.05
    // enclose its end.
    Until(start + 1.0);
    EXPECT_NEAR(grading->blend, 0.5f, 0.02f);
    Until(start + 1.95);
    EXPECT_LT(grading->blend, 1);
    Until(start + 2.05);
    EXPECT_FLOAT_EQ(grading->blend, 1);
}

TEST_F(CradleTest, EachModeHasItsLabelAndOtherModesArmNothing) {
    struct Case {
        int mode;
        const char* label;  // null: nothing armed
    };
    const Case cases[] = {{0, "点击字母"}, {1, "点击探照灯"}, {2, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) ExpectArms(script, hint, c.mode, c.label);
}

TEST_F(CradleTest, TheSearchlightIsTappedOnReleaseAndDims) {
    script->Touch(1);
    TapAll({"Cradle", "C"});
    EXPECT_TRUE(Logged("I Hit: Cradle"));
    EXPECT_FALSE(Next());
    EXPECT_EQ(script->bCheckLetters, std::vector<bool>(6, false)) << "no letter step";
    const GameObject* light = scene->Find("SearchLight");
    Down(0, ScreenOf(light));
    EXPECT_FALSE(Next()) << "the release decides";
    Up(0, ScreenOf(light));
    EXPECT_TRUE(Logged("I Hit: SearchLight"));
    EXPECT_TRUE(Next());
    EXPECT_FLOAT_EQ(spot->intensity, 0.1f);
    EXPECT_EQ(Count("SearchLight"), 1);
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Shown(hint));
}

TEST_F(CradleTest, TheLettersOfCradleInAnyOrderReleaseNext) {
    script->Touch(0);
    TapAll({"E", "L", "D", "Cradle", "A", "R"});
    // Flags follow the spelling, so index 0 is the C that has not been tapped.
    EXPECT_FALSE(script->bCheckLetters[0]);
    Until(Time::time() + 1.5);
    EXPECT_FALSE(Logged("Check(ok)")) << "C is missing";
    // Read before the tap, so any time the tap itself takes falls inside the window, which ends at
    // 2.1.
    const double last = Time::time();
    TapAll({"C"});
    const double at = NextAt(last + 3);
    EXPECT_GT(at, last + 1.9);
    EXPECT_LT(at, last + 2.1);
    EXPECT_TRUE(Logged("I Check(ok)"));
    EXPECT_FLOAT_EQ(spot->intensity, 1.3f) << "only the searchlight tap dims it";
}

TEST_F(CradleTest, TheNightlightTakesTheSearchlightsPlace) {
    script->OpenNightlight();
    EXPECT_FALSE(spot->gameObject()->activeSelf());
    EXPECT_TRUE(point->gameObject()->activeSelf());
}

TEST_F(CradleTest, RemovingTheModelBringsTheDayBack) {
    // The fade is about halfway when the model goes, so a blend that stays at 0 for 90 more frames
    // shows that the running animation has stopped as well.
    Until(start + 1);
    Destroy(model);
    Frames(2);
    EXPECT_EQ(grading->blend, 0);
    EXPECT_TRUE(sceneLights->activeSelf());
    Frames(90);
    EXPECT_EQ(grading->blend, 0) << "the blend does not go on";
}

// A scene without "Lights" and a camera without grading: the story plays without the effects.
TEST_F(CradleTest, WithoutSceneLightsOrGradingTheStepsStillWork) {
    Destroy(model->GetComponent<Cradle>());
    Destroy(grading);
    Destroy(sceneLights);
    Frames(1);
    // This instance is given neither a spot nor a point light, so the tap and OpenNightlight also
    // have to cope with empty references.
    auto* plain = AddScript<Cradle>();
    plain->canvasTouchGesture = hint;
    Frames(1);
    plain->Touch(1);
    Tap(scene->Find("SearchLight"));
    EXPECT_TRUE(Next());
    plain->OpenNightlight();
    Destroy(model);
    Frames(2);
    for (const std::string& l : lines) EXPECT_EQ(l[0], 'I') << l;
}

}  // namespace
}  // namespace wl::test
