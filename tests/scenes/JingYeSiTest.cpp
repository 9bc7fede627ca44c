/*
 * Checks the JingYeSi component, which works without touches: once started, it blends the camera's
 * colour grading to 1 over five seconds, and its removal sets the blend back to 0. The fixture
 * adds just the grading, and each test adds the component itself, since the moment it starts is
 * what the timings are measured from.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Registry.h"
#include "platform/engine/world/ColorGrading.h"
#include "scenes/JingYeSi.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

class JingYeSiTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        grading = camera->gameObject()->AddComponent<ColorGrading>();
    }
    ColorGrading* grading = nullptr;
};

TEST_F(JingYeSiTest, TheContentKnowsItByThePoemsTitle) {
    // The registry knows the component by its Chinese title, so looking it up by the class name
    // finds nothing.
    EXPECT_NE(Registry::Instance().Find("静夜思"), nullptr);
    EXPECT_EQ(Registry::Instance().Find("JingYeSi"), nullptr);
    EXPECT_STREQ(model->AddComponent<JingYeSi>()->TypeName(), "静夜思");
}

TEST_F(JingYeSiTest, TheGradingBlendsToFullOverFiveSecondsFromWhereItWas) {
    struct Case {
        float from;
        float at2_5;  // the blend halfway
    };
    // Halfway is from + (1 - from) * 0.5, so 0.4 gives 0.7. A start at 1 stays there, which is why
    // the check for a value below 1 is skipped for it.
    const Case cases[] = {{0, 0.5f}, {0.4f, 0.7f}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        grading->blend = c.from;
        // Each case has its own object, so destroying it ends that blend and leaves the model in
        // place for the next.
        GameObject* poem = AddObject("Poem");
        poem->AddComponent<JingYeSi>();
        Frames(1);  // starts
        const double start = Time::time();
        Until(start + 2.5);
        EXPECT_NEAR(grading->blend, c.at2_5, 0.02f);
        Until(start + 4.9);
        if (c.from < 1) {
            EXPECT_LT(grading->blend, 1);
        }
        Until(start + 5.05);
        EXPECT_FLOAT_EQ(grading->blend, 1);
        Destroy(poem);
        Frames(1);
        EXPECT_EQ(grading->blend, 0);
    }
}

TEST_F(JingYeSiTest, RemovingThePoemHalfwayStopsTheBlendAtZero) {
    model->AddComponent<JingYeSi>();
    Frames(1);
    Until(Time::time() + 2);
    // After 2 of 5 s a blend from 0 stands near 0.4. Without this check, a blend that never ran
    // would also pass as zero below.
    ASSERT_GT(grading->blend, 0.3f);
    Destroy(model);
    Frames(2);
    EXPECT_EQ(grading->blend, 0);
    Frames(60);
    EXPECT_EQ(grading->blend, 0) << "the blend does not go on";
}

TEST_F(JingYeSiTest, WithoutColourGradingThePoemDoesNothing) {
    Destroy(grading);
    Frames(1);
    model->AddComponent<JingYeSi>();
    Frames(1);
    // Waits past the full five seconds, so the whole blend time and the removal are both covered
    // without a grading.
    Until(Time::time() + 5.1);
    Destroy(model);
    Frames(1);
    for (const auto& l : lines) EXPECT_EQ(l[0], 'I') << l;
}

}  // namespace
}  // namespace wl::test
