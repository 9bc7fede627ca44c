/*
 * Checks how a canvas scaler turns a screen size into a scale factor, first as a plain calculation
 * and then through a live canvas. The table gives each case its modes, sizes and expected factor.
 * The canvas test then shows that the canvas divides the screen by this factor and drops it when
 * the scaler is disabled.
 */
#include <cmath>

#include "platform/engine/core/CanvasScaler.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

struct ScaleCase {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    Vector2 screen;
    Vector2 reference;
    float matchWidthOrHeight;
    float expected;
};

TEST(CanvasScalerTest, ScaleFactorForScreenAndReference) {
    using M = ScaleMode;
    using S = ScreenMatchMode;
    // A screen of 2160 x 1920 against 1080 x 1920 has the ratios 2 and 1. Halfway in log space is
    // sqrt(2 * 1), about 1.414, where a plain average would give 1.5. Ratios of 0.5 and 2 cancel
    // out to 1 in the same way.
    const ScaleCase cases[] = {
        {"same size", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {1080, 1920}, {1080, 1920}, 0, 1},
        {"double, follow width", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {1600, 1200}, {800, 600}, 0, 2},
        {"wider, follow width", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {2160, 1920}, {1080, 1920}, 0, 2},
        {"wider, follow height", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {2160, 1920}, {1080, 1920}, 1, 1},
        {"wider, halfway in log space", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {2160, 1920}, {1080, 1920}, 0.5f, std::sqrt(2.f)},
        {"half width twice height, halfway", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {540, 3840}, {1080, 1920}, 0.5f, 1},
        {"match above 1 clamps", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {2160, 1920}, {1080, 1920}, 3, 1},
        {"expand takes the smaller ratio", M::ScaleWithScreenSize, S::Expand, {2160, 960}, {1080, 1920}, 0, 0.5f},
        {"shrink takes the larger ratio", M::ScaleWithScreenSize, S::Shrink, {2160, 960}, {1080, 1920}, 0, 2},
        {"no screen yet", M::ScaleWithScreenSize, S::MatchWidthOrHeight, {0, 0}, {1080, 1920}, 0, 1},
        {"constant pixel size ignores the screen", M::ConstantPixelSize, S::MatchWidthOrHeight, {2160, 3840}, {1080, 1920}, 0, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler s;
        s.uiScaleMode = c.mode;
        s.screenMatchMode = c.match;
        s.referenceResolution = c.reference;
        s.matchWidthOrHeight = c.matchWidthOrHeight;
        // Set in all cases, though only constant pixel size may use it. A factor of 1.5 in another
        // row would show that it had leaked in.
        s.scaleFactor = 1.5f;
        EXPECT_NEAR(s.ComputeScaleFactor(c.screen), c.expected, 1e-5f);
    }
}

class CanvasSizeTest : public UiTest {};

TEST_F(CanvasSizeTest, CanvasTakesItsScalersFactorAndDividesTheScreen) {
    Screen::SetSize(1600, 1200);
    GameObject* root = AddCanvas("Canvas");
    Canvas* canvas = root->GetComponent<Canvas>();
    // Without a scaler the factor is 1, so one canvas unit is one pixel.
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
    EXPECT_EQ(canvas->size(), (Vector2{1600, 1200}));

    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    // 1600 / 800 and 1200 / 600 are both 2, so the result does not depend on how width and height
    // are matched.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
    EXPECT_EQ(canvas->size(), (Vector2{800, 600}));
    EXPECT_EQ(RT(root)->ScreenRect(), (Rect{0, 0, 1600, 1200}));

    // No frame runs before the next check, so the canvas must notice the disabled scaler at once
    // and not keep the old factor of 2.
    scaler->set_enabled(false);
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
}

}  // namespace
}  // namespace wl::test
