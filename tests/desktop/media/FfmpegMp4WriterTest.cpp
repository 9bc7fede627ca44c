#include "platform/desktop/media/FfmpegMp4Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/media/FfmpegClipDecoder.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using test::TempDir;

struct ScreenColour {
    uint8_t r, g, b;
};

// A screen read back: rows bottom first, the lower half `bottom`, the upper half `top`.
std::vector<uint8_t> ScreenRows(int w, int h, ScreenColour top, ScreenColour bottom) {
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const ScreenColour c = y < h / 2 ? bottom : top;
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    return rgb;
}

// The colour at (x, y), counted from the top, within a tolerance for the film's compression.
void ExpectColour(const RgbaImage& image, int x, int y, ScreenColour want, const char* where) {
    const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
    SCOPED_TRACE(where);
    EXPECT_NEAR(p[0], want.r, 24);
    EXPECT_NEAR(p[1], want.g, 24);
    EXPECT_NEAR(p[2], want.b, 24);
}

constexpr ScreenColour kRed{220, 30, 30}, kBlue{30, 40, 210}, kGreen{30, 200, 60};

// Screen pictures go in bottom row first and come out of the film the right way up, scaled to
// its size, one frame each at its rate; a later picture shows at its time.
TEST(FfmpegMp4WriterTest, FramesComeBackUprightScaledAndTimed) {
    TempDir dir;
    const std::string path = dir / "run.mp4";
    FfmpegMp4Writer film;
    std::string error;
    ASSERT_TRUE(film.Open(path, 33, 25, 10, error)) << error;  // odd sizes round down
    const auto first = ScreenRows(64, 48, kRed, kBlue);
    const auto later = ScreenRows(64, 48, kGreen, kGreen);
    for (int i = 0; i < 20; ++i) {
        const auto& rows = i < 10 ? first : later;
        ASSERT_TRUE(film.AddBottomUp(rows.data(), 64, 48, error)) << error;
    }
    EXPECT_EQ(film.frames(), 20);
    ASSERT_TRUE(film.Finish(error)) << error;
    EXPECT_FALSE(film.open());

    FfmpegClipDecoder decoder;
    ASSERT_TRUE(decoder.Open(path, error)) << error;
    EXPECT_EQ(decoder.width(), 32);
    EXPECT_EQ(decoder.height(), 24);
    EXPECT_NEAR(decoder.duration(), 2.0, 0.11);
    const RgbaImage* start = decoder.FrameAt(0.05);
    ASSERT_NE(start, nullptr);
    ExpectColour(*start, 16, 3, kRed, "top at the start");
    ExpectColour(*start, 16, 20, kBlue, "bottom at the start");
    const RgbaImage* end = decoder.FrameAt(1.55);
    ASSERT_NE(end, nullptr);
    ExpectColour(*end, 16, 3, kGreen, "top later");
    ExpectColour(*end, 16, 20, kGreen, "bottom later");
}

TEST(FfmpegMp4WriterTest, MisuseAndUnwritablePathsAreRefusedWithTheReason) {
    TempDir dir;
    std::string error;
    FfmpegMp4Writer film;
    const auto rows = ScreenRows(8, 8, kRed, kBlue);
    EXPECT_FALSE(film.AddBottomUp(rows.data(), 8, 8, error));
    EXPECT_EQ(error, "no film is open");
    EXPECT_FALSE(film.Finish(error));
    EXPECT_FALSE(film.Open(dir / "film.mp4", 1, 8, 10, error));  // rounds to no width
    EXPECT_EQ(error, "a film needs a size and a frame rate");
    const std::string nowhere = dir / "missing/film.mp4";
    EXPECT_FALSE(film.Open(nowhere, 8, 8, 10, error));
    EXPECT_NE(error.find(nowhere), std::string::npos) << error;
    EXPECT_FALSE(film.open());
}

}  // namespace
}  // namespace wl
