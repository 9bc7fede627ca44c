/*
 * Checks the easing function by itself, with no engine or frames: the ends of each listed curve,
 * known points between them, and the size of the overshoot of OutBack.
 */
#include <gtest/gtest.h>

#include "platform/engine/anim/Ease.h"

namespace wl::test {
namespace {

// Kept by hand: an ease missing from this list is not covered by the end point test.
constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                         Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                         Ease::OutSine,   Ease::InOutSine, Ease::InBack,  Ease::OutBack,
                         Ease::InOutBack};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6);
    }
}

struct Point {
    Ease ease;
    float t, expected;
};

// Reference values of the standard curves.
TEST(Ease, KnownPoints) {
    // The In and Out forms mirror each other, so InBack at 0.5 is 1 - 1.0876975 = -0.0876975.
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5);
    }
}

TEST(Ease, OutBackOvershootsAndSettles) {
    float peak = 0;
    // Steps of 0.01 are fine enough, since the curve is flat around its peak of about 1.1.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.f));
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
}

}  // namespace
}  // namespace wl::test
