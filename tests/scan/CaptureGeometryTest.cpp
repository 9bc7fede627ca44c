#include "scan/CaptureGeometry.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

struct GeometryCase {
    bool handwriting;
    int screenW, screenH;
    CaptureGeometry want;
};

TEST(CaptureGeometryTest, HandwritingDropsTheTopRowsLetterToysCentreTheScreenInASquare) {
    const GeometryCase cases[] = {
        // The phone: the square is 1920 wide, the screen lands at x = 420.
        {false, 1080, 1920, {1080, 1920, 420, 0, 1920, 1920}},
        {true, 1080, 1920, {1080, 1620, 0, 0, 1080, 1620}},
        // The maker's phone: 2340 high, (2340 - 1080) / 2 = 630.
        {false, 1080, 2340, {1080, 2340, 630, 0, 2340, 2340}},
        // Landscape: the bands are above and below.
        {false, 2048, 1536, {2048, 1536, 0, 256, 2048, 2048}},
        // An odd difference truncates: (1081 - 1080) / 2 = 0.
        {false, 1080, 1081, {1080, 1081, 0, 0, 1081, 1081}},
        {false, 500, 500, {500, 500, 0, 0, 500, 500}},
        // A screen no taller than the rows left out captures nothing.
        {true, 400, 300, {400, 0, 0, 0, 400, 0}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handwriting << " " << c.screenW << "x" << c.screenH);
        const CaptureGeometry g = CaptureGeometry::For(c.handwriting, c.screenW, c.screenH);
        EXPECT_EQ(g.width, c.want.width);
        EXPECT_EQ(g.height, c.want.height);
        EXPECT_EQ(g.destX, c.want.destX);
        EXPECT_EQ(g.destY, c.want.destY);
        EXPECT_EQ(g.bufferWidth, c.want.bufferWidth);
        EXPECT_EQ(g.bufferHeight, c.want.bufferHeight);
    }
}

}  // namespace
}  // namespace wl
