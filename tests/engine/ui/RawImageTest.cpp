/*
 * Checks which part of a texture RawImage::ShownUv picks for a box of another shape. The first
 * test compares exact uv rects, including sizes of zero; the second checks the rule behind them,
 * that the part shown has the aspect of the box.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/RawImage.h"

namespace wl::test {
namespace {

struct CropCase {
    const char* name;
    bool crop;
    Rect uvRect;
    float rectW, rectH;
    int texW, texH;
    Rect expected;
};

// Compares field by field with a tolerance, as the crops come from float divisions.
void ExpectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.width, want.width, 1e-5f);
    EXPECT_NEAR(got.height, want.height, 1e-5f);
}

TEST(RawImageTest, ShownUvCropsTheOverflowAroundTheCentre) {
    const Rect whole{0, 0, 1, 1};
    // A 360 x 640 clip in a 2:1 box shows 360 / 2 = 180 rows, or 0.28125 of the height, centred on
    // 0.5. With a uvRect, the crop stays inside that part: 0.5 wide becomes 0.25, starting at
    // 0.625.
    const CropCase cases[] = {
        {"stretched when not asked", false, whole, 100, 100, 200, 100, whole},
        {"wide clip in a square box keeps the middle half", true, whole, 100, 100, 200, 100,
         {0.25f, 0, 0.5f, 1}},
        {"portrait clip in a 2:1 box keeps the middle rows", true, whole, 200, 100, 360, 640,
         {0, 0.5f - 0.140625f, 1, 0.28125f}},
        {"16:9 clip in a 16:9 box is whole", true, whole, 1600, 900, 640, 360, whole},
        {"a part of the texture is cropped within itself", true, {0.5f, 0, 0.5f, 1}, 50, 100,
         200, 100, {0.625f, 0, 0.25f, 1}},
        {"no texture size yet: unchanged", true, whole, 100, 50, 0, 0, whole},
        {"empty box: unchanged", true, whole, 0, 50, 640, 360, whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage raw;
        raw.cropToAspect = c.crop;
        raw.uvRect = c.uvRect;
        ExpectNear(raw.ShownUv(c.rectW, c.rectH, c.texW, c.texH), c.expected);
    }
}

TEST(RawImageTest, CroppedPartHasTheBoxAspectInPixels) {
    RawImage raw;
    raw.cropToAspect = true;
    for (auto [w, h] : {std::pair{940.f, 470.f}, {1020.f, 470.f}, {940.f, 560.f}, {300.f, 900.f}}) {
        Rect uv = raw.ShownUv(w, h, 640, 360);
        // Multiplying by the texture size turns uv extents into pixels, whose ratio must match the
        // box.
        EXPECT_NEAR(uv.width * 640 / (uv.height * 360), w / h, 1e-4f);
        // At least one axis stays uncropped, so no more is cut away than needed.
        EXPECT_TRUE(uv.width == 1.f || uv.height == 1.f);
    }
}

}  // namespace
}  // namespace wl::test
