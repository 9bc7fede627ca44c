/*
 * Checks two calculations an Image makes before it is drawn: fitting the sprite into a rect with
 * its aspect kept, and limiting the fill amount to 0 to 1. Neither needs a canvas or a scene.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/Image.h"

namespace wl::test {
namespace {

struct AspectCase {
    const char* name;
    int spriteW, spriteH;
    bool preserveAspect;
    Rect rect;
    Rect expected;
};

TEST(ImageTest, DrawRectKeepsTheSpritesAspectWhenAsked) {
    // The 200 x 100 sprite in a 100 square is scaled by 0.5 to 100 x 50, and the spare 50 is split
    // evenly, giving y = 25.
    const AspectCase cases[] = {
        {"stretch when not asked", 200, 100, false, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {"wide sprite in a square: bars above and below", 200, 100, true, {0, 0, 100, 100}, {0, 25, 100, 50}},
        {"tall sprite in a square: bars left and right", 100, 200, true, {10, 10, 100, 100}, {35, 10, 50, 100}},
        {"same aspect fills", 100, 50, true, {0, 0, 300, 150}, {0, 0, 300, 150}},
        {"sprite without size stretches", 0, 0, true, {0, 0, 100, 40}, {0, 0, 100, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image img;
        // Width and height are enough here; no pixels are loaded.
        img.sprite = std::make_shared<Sprite>();
        img.sprite->width = c.spriteW;
        img.sprite->height = c.spriteH;
        img.preserveAspect = c.preserveAspect;
        EXPECT_EQ(img.DrawRect(c.rect), c.expected);
    }
}

TEST(ImageTest, FillAmountIsClampedForDrawing) {
    Image img;
    for (auto [in, out] : {std::pair{-0.5f, 0.f}, {0.3f, 0.3f}, {1.7f, 1.f}}) {
        img.fillAmount = in;
        EXPECT_FLOAT_EQ(img.clampedFillAmount(), out);
    }
}

}  // namespace
}  // namespace wl::test
