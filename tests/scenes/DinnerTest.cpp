/*
 * Checks the turn from day to night: TouchSun waits for a press on the sun, which sets "Next" and
 * leads to ShowMoonLight, and that fades the camera's grading and brings out halo and stars near
 * the end. Some tests call ShowMoonLight directly to time the fade from a known moment. Halo,
 * light and stars live outside the model, so a test can destroy the model and see what the script
 * puts back. The light's range also follows the scale the model is shown at.
 */
#include <gtest/gtest.h>

#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "scenes/Dinner.h"
#include "tests/support/StorySceneTest.h"
#include "tests/support/WorldTestSupport.h"

namespace wl::test {
namespace {

class DinnerTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        UseAppAssets();
        grading = camera->gameObject()->AddComponent<ColorGrading>();
        hint = Hint("canvasTouchGesture");
        // Outside the model, so that they outlive it in the test.
        halo = AddObject("Halo");
        light = AddObject("Glow", halo)->AddComponent<Light>();
        light->type = Light::Type::Point;
        // Set before the script's first frame, which stores it as the base for later scaling.
        light->range = 0.6f;
        stars = AddObject("Stars");
        script = AddScript<Dinner>();
        script->canvasTouchGesture = hint;
        script->halo = halo;
        script->stars = stars;
        script->particleTemplate = "Particles/Sparkle/Sparkle";
        Collider("Sun Collider", 1, 0);
        Collider("Sun", 2.5f, 0);
        Collider("Sun Collider 2", 4, 0);
        // It shares the sun's name, so a lookup by name cannot tell them apart and the pointer is
        // kept.
        hiddenSun = Collider("Sun Collider", -5.5f, 0);  // behind the on-screen control
        Frames(1);
    }
    // Two colliders bear this name; the tests rely on getting the one in the open.
    GameObject* Sun() { return scene->Find("Model/Sun Collider"); }
    ColorGrading* grading = nullptr;
    GameObject *hint = nullptr, *halo = nullptr, *stars = nullptr, *hiddenSun = nullptr;
    Light* light = nullptr;
    Dinner* script = nullptr;
};

TEST_F(DinnerTest, StartHidesTheNightAndTakesTheHaloLightsRange) {
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(Shown(halo));
    EXPECT_FALSE(Shown(stars));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FLOAT_EQ(script->haloLightRange, 0.6f);
}

TEST_F(DinnerTest, TheHaloLightsRangeFollowsTheSizeTheModelIsShownAt) {
    struct Case {
        float parentScale;  // 0: the model is at the top of the scene
        float modelScale;
        float range;
    };
    // The range is the base 0.6 times one scale: the parent's if there is a parent, otherwise the
    // model's own. So {3, 1} gives 1.8, and {0.5, 2} gives 0.3, not 0.6. The base is not
    // overwritten: after 0.5 has made the range 0.3, a scale of 2 gives 1.2.
    const Case cases[] = {{0, 1, 0.6f}, {0, 0.5f, 0.3f}, {0, 2, 1.2f}, {3, 1, 1.8f},
                          {0.5f, 2, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.parentScale) + " x " + std::to_string(c.modelScale));
        GameObject* parent = nullptr;
        if (c.parentScale > 0) {
            parent = AddObject("Anchor");
            // Only x is scaled, so x is the axis the range follows.
            parent->transform()->localScale = {c.parentScale, 1, 1};
            model->transform()->SetParent(parent->transform(), false);
        }
        model->transform()->localScale = {c.modelScale, c.modelScale, c.modelScale};
        Frames(1);
        EXPECT_NEAR(light->range, c.range, 1e-5f);
        if (parent) {
            // Detached first, since destroying the parent would take the model with it.
            model->transform()->SetParent(nullptr, false);
            Destroy(parent);
            Frames(1);
        }
    }
}

TEST_F(DinnerTest, OnlyTheSunColliderOutsideTheControlsTurnsDayToNight) {
    Tap(Sun());
    EXPECT_FALSE(Next()) << "not armed yet";
    EXPECT_FALSE(Logged("ShowMoonLight"));
    animator->SetBool("Next", true);
    script->TouchSun();
    EXPECT_EQ(lines.back(), "I [Dinner] TouchSun");
    EXPECT_FALSE(Next());
    EXPECT_TRUE(Shown(hint));
    EXPECT_TRUE(script->bTouchEnable);
    // The whole name must match: "Sun" and "Sun Collider 2" both fail.
    for (const char* name : {"Model/Sun", "Model/Sun Collider 2"}) Tap(scene->Find(name));
    Tap(hiddenSun);
    TapAt({700, 40});      // nothing there
    EXPECT_FALSE(Next());
    EXPECT_TRUE(script->bTouchEnable);
    EXPECT_FALSE(Logged("ShowMoonLight"));
    EXPECT_TRUE(sounds.empty()) << "a wrong tap plays nothing";
    // The press alone completes the step, before the finger is lifted.
    Down(0, ScreenOf(Sun()));
    EXPECT_TRUE(Next());
    Up(0, ScreenOf(Sun()));
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sun Collider"}));
    EXPECT_FALSE(script->bTouchEnable);
    EXPECT_FALSE(Shown(hint));
    EXPECT_TRUE(Logged("I [Dinner] ShowMoonLight"));
    GameObject* sparkle = Sun()->Find("Sparkle");
    ASSERT_NE(sparkle, nullptr) << "the particles sit on the tapped sun";
    EXPECT_TRUE(Near(sparkle->transform()->localPosition, {0, 0, 0}));
    EXPECT_TRUE(Near(sparkle->transform()->localScale, {1, 1, 1}));
}

TEST_F(DinnerTest, WithoutAParticleTemplateTheSunTapStillGoesOn) {
    script->particleTemplate.clear();
    script->TouchSun();
    Tap(Sun());
    EXPECT_TRUE(Next());
    EXPECT_TRUE(Sun()->children().empty());
    for (const auto& l : lines) EXPECT_EQ(l[0], 'I') << l;
}

TEST_F(DinnerTest, HaloAndStarsComeOutWhenTheBlendReachesPointNineAndStay) {
    const double start = Time::time();
    script->ShowMoonLight();
    Until(start + 1.0);
    EXPECT_NEAR(grading->blend, 0.5f, 0.02f);
    EXPECT_FALSE(Shown(halo));
    // The threshold falls at 0.9 * 2 = 1.8 seconds: 1.75 gives about 0.875, just short, and 1.84
    // gives about 0.92, just past.
    Until(start + 1.75);
    EXPECT_LT(grading->blend, 0.9f);
    EXPECT_FALSE(Shown(stars));
    Until(start + 1.84);
    EXPECT_GE(grading->blend, 0.9f);
    EXPECT_LT(grading->blend, 1);
    EXPECT_TRUE(Shown(halo)) << "before the 2 s animation ends";
    EXPECT_TRUE(Shown(stars));
    Until(start + 2.1);
    EXPECT_FLOAT_EQ(grading->blend, 1);
    Frames(30);
    EXPECT_TRUE(Shown(halo));
    EXPECT_TRUE(Shown(stars));
}

TEST_F(DinnerTest, RemovingTheModelEndsTheNight) {
    script->TouchSun();
    script->ShowMoonLight();
    // At 1.9 of two seconds the blend is about 0.95, so halo and stars are out and there is
    // something to undo.
    Until(Time::time() + 1.9);
    ASSERT_TRUE(Shown(halo));
    Destroy(model);
    Frames(2);
    EXPECT_EQ(grading->blend, 0);
    EXPECT_FALSE(Shown(hint));
    EXPECT_FALSE(Shown(halo));
    EXPECT_FALSE(Shown(stars));
    Frames(30);
    EXPECT_EQ(grading->blend, 0) << "the blend does not go on";
}

TEST_F(DinnerTest, WithoutColourGradingTheNightStillComes) {
    Destroy(grading);
    Frames(1);
    GameObject* again = AddObject("Again");
    // Only the halo is assigned, so hint, stars and particles are absent too, and the fade's
    // timing has to run with no grading to write to.
    auto* other = again->AddComponent<Dinner>();
    other->halo = halo;
    Frames(1);
    other->ShowMoonLight();
    Until(Time::time() + 2.1);
    EXPECT_TRUE(Shown(halo));
    Destroy(again);
    Frames(1);
    EXPECT_FALSE(Shown(halo));
}

}  // namespace
}  // namespace wl::test
