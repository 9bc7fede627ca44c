/*
 * Measures the triangle lists that FillGeometry::Filled returns for a partly filled image. Area
 * and Centroid reduce such a list to a number or a point, so the tests can judge how much is
 * filled and where without fixing how the shape is cut into triangles. The first test sweeps
 * method, origin, direction and amount; the second pins down where a fill starts and which way it
 * turns; the last covers amounts and rects at or past their limits. They share kRect and kUv and
 * keep no other state.
 */
#include "platform/engine/ui/FillGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wl {
namespace {

using M = Image::FillMethod;
using V = FillGeometry::Vertex;

// Takes half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so overlap shows up as too much area. An
// empty list gives 0.
float Area(const std::vector<V>& tris) {
    float sum = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const V &a = tris[i], &b = tris[i + 1], &c = tris[i + 2];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

// Weights the centre of each triangle by its area, so the result does not depend on how the shape
// is split. A list without area would divide 0 by 0, so callers must pass a fill that draws
// something.
Vector2 Centroid(const std::vector<V>& tris) {
    float ax = 0, ay = 0, total = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        std::vector<V> one(tris.begin() + static_cast<long>(i), tris.begin() + static_cast<long>(i) + 3);
        float a = Area(one);
        ax += a * (one[0].x + one[1].x + one[2].x) / 3;
        ay += a * (one[0].y + one[1].y + one[2].y) / 3;
        total += a;
    }
    return {ax / total, ay / total};
}

// Off the origin and not square, so a mixed-up axis or a forgotten offset changes the results. Its
// area is 20000.
const Rect kRect{10, 20, 200, 100};
// A part of the texture: u runs from 0.25 to 0.75 while v covers 0 to 1.
const Rect kUv{0.25f, 0, 0.5f, 1};

TEST(FillGeometryTest, FilledAreaFollowsTheAmountAndStaysInside) {
    const M methods[] = {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360};
    const float amounts[] = {0.1f, 0.25f, 0.5f, 0.8f, 1.0f};
    for (M m : methods)
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float amount : amounts) {
                    // Bars start from one of two sides, so origins 2 and 3 are tried for the
                    // radial methods alone.
                    if ((m == M::Horizontal || m == M::Vertical) && origin > 1) continue;
                    SCOPED_TRACE(std::to_string(static_cast<int>(m)) + " origin " +
                                 std::to_string(origin) + (cw ? " cw " : " ccw ") +
                                 std::to_string(amount));
                    auto tris = FillGeometry::Filled(kRect, kUv, m, origin, amount, cw);
                    // Radial sweeps fill by angle, not area, except where symmetric: check
                    // the bars exactly and the pies at their symmetric amounts.
                    bool exact = m == M::Horizontal || m == M::Vertical || amount == 1.0f ||
                                 (m == M::Radial360 && (amount == 0.5f || amount == 0.25f));
                    // For example, a quarter of Radial360 starting at the middle of an edge covers
                    // one 100 x 50 quadrant, which is 5000 or 0.25 of the rect.
                    if (exact) {
                        EXPECT_NEAR(Area(tris), amount * kRect.width * kRect.height, 1);
                    } else {
                        EXPECT_GT(Area(tris), 0);
                        EXPECT_LT(Area(tris), kRect.width * kRect.height);
                    }
                    // The small slack absorbs float rounding at the edges.
                    for (const V& v : tris) {
                        EXPECT_GE(v.x, kRect.x - 1e-3f);
                        EXPECT_LE(v.x, kRect.x + kRect.width + 1e-3f);
                        EXPECT_GE(v.y, kRect.y - 1e-3f);
                        EXPECT_LE(v.y, kRect.y + kRect.height + 1e-3f);
                        // Texture coordinates must follow position linearly over the full rect, so
                        // a partial fill crops the picture instead of squeezing it. At x = 110,
                        // halfway across, u is 0.25 + 0.5 * 0.5 = 0.5.
                        EXPECT_NEAR(v.u, kUv.x + (v.x - kRect.x) / kRect.width * kUv.width, 1e-4);
                        EXPECT_NEAR(v.v, kUv.y + (v.y - kRect.y) / kRect.height * kUv.height, 1e-4);
                    }
                }
}

TEST(FillGeometryTest, FillStartsAtItsOriginAndTurnsItsWay) {
    struct Case {
        std::string name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float wantX, wantY;  // which side of the centre the filled part lies: -1, 0, 1
    };
    // Here y grows upwards, so the bottom side is -1. Clockwise from the bottom middle therefore
    // heads left, into the lower left quadrant. The quarter pie at amount 1 covers the whole rect,
    // which puts its centroid in the middle.
    const Case cases[] = {
        {"bar from the left", M::Horizontal, Image::Left, true, 0.3f, -1, 0},
        {"bar from the right", M::Horizontal, Image::Right, true, 0.3f, 1, 0},
        {"bar from the bottom", M::Vertical, Image::Bottom, true, 0.3f, 0, -1},
        {"bar from the top", M::Vertical, Image::Top, true, 0.3f, 0, 1},
        {"pie from the bottom, clockwise", M::Radial360, 0, true, 0.25f, -1, -1},
        {"pie from the bottom, anticlockwise", M::Radial360, 0, false, 0.25f, 1, -1},
        {"pie from the top, clockwise", M::Radial360, 2, true, 0.25f, 1, 1},
        {"half pie on the bottom edge, clockwise", M::Radial180, 0, true, 0.3f, -1, -1},
        {"quarter pie on the top-right corner", M::Radial90, 2, true, 1.0f, 0, 0},
    };
    const Vector2 mid{kRect.x + kRect.width / 2, kRect.y + kRect.height / 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar from the left at 0.3 spans x 10 to 70, so its centroid is x 40 against a middle
        // of 110, which gives -1, while y stays at 70 and gives 0.
        Vector2 at = Centroid(FillGeometry::Filled(kRect, kUv, c.method, c.origin, c.amount,
                                                   c.clockwise));
        // Less than one unit from the middle counts as centred, so rounding cannot turn a 0 into a
        // side.
        auto side = [](float d) { return std::fabs(d) < 1 ? 0.f : d < 0 ? -1.f : 1.f; };
        EXPECT_EQ(side(at.x - mid.x), c.wantX);
        EXPECT_EQ(side(at.y - mid.y), c.wantY);
    }
}

TEST(FillGeometryTest, NothingIsDrawnForAnEmptyFillOrRect) {
    EXPECT_TRUE(FillGeometry::Filled(kRect, kUv, M::Radial360, 0, 0, true).empty());
    EXPECT_TRUE(FillGeometry::Filled(kRect, kUv, M::Horizontal, 0, -2, true).empty());
    // A rect of zero width yields no triangles even at full amount.
    EXPECT_TRUE(FillGeometry::Filled({0, 0, 0, 10}, kUv, M::Vertical, 0, 1, true).empty());
    // An amount above 1 fills the rect once and no more.
    EXPECT_NEAR(Area(FillGeometry::Filled(kRect, kUv, M::Horizontal, 0, 7, true)), 20000, 1);
}

}  // namespace
}  // namespace wl
