/*
 * Checks the slot heights computed from a screen width, with widths on both sides of the points
 * where a height jumps.
 */
#include <gtest/gtest.h>

#include "ads/AdSlotSizes.h"

namespace wl {
namespace {

TEST(AdSlotSizesTest, HeightsDivideTheWidthFirstInWholeNumbers) {
    struct Case {
        int width;
        int nativeBanner, expressBanner, expressInterstitial;
    } cases[] = {
        {1080, 257, 90, 1500}, {1199, 257, 90, 1500}, {1200, 514, 180, 1800},
        {599, 0, 0, 600},      {600, 257, 90, 900},   {1440, 514, 180, 2100},
    };
    // The expected heights fit width / 600 * 257, width / 600 * 90 and width / 200 * 300. At 599
    // these give 0, 0 and 2 * 300 = 600.
    for (const auto& c : cases) {
        EXPECT_EQ(AdSlotSizes::NativeBannerImage(c.width), (AdSlotSizes::Size{c.width, c.nativeBanner}))
            << c.width;
        EXPECT_EQ(AdSlotSizes::ExpressBannerView(c.width), (AdSlotSizes::Size{c.width, c.expressBanner}))
            << c.width;
        EXPECT_EQ(AdSlotSizes::ExpressInterstitialView(c.width),
                  (AdSlotSizes::Size{c.width, c.expressInterstitial}))
            << c.width;
    }
}

}  // namespace
}  // namespace wl
