#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/desktop/media/VideoFrameFit.h"

namespace wl {
namespace {

// A frame whose every texel is told apart by its red (column) and green (row) channels.
RgbaImage StripedFrame(int w, int h) {
    RgbaImage f;
    f.width = w;
    f.height = h;
    f.pixels.resize(f.stride() * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = f.at(x, y);
            p[0] = static_cast<uint8_t>(10 + x);
            p[1] = static_cast<uint8_t>(100 + y);
            p[2] = 50;
            p[3] = 255;
        }
    return f;
}

// One letter per texel: '.' black, else 'a' + the frame column, with rows joined by '/'.
std::string TexelLetters(const RgbaImage& img) {
    std::string s;
    for (int y = 0; y < img.height; ++y) {
        if (y) s += '/';
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.at(x, y);
            s += p[2] == 0 ? '.' : static_cast<char>('a' + p[0] - 10);
        }
    }
    return s;
}

TEST(VideoFrameFitTest, FitInsideKeepsTheWholeFrameCentredBetweenBlackBars) {
    struct Case {
        int fw, fh, tw, th;
        VideoPlayer::AspectRatio mode;
        const char* want;
    };
    using A = VideoPlayer::AspectRatio;
    const Case cases[] = {
        // A wide frame in a tall target: bars above and below.
        {4, 2, 4, 4, A::FitInside, "..../abcd/abcd/...."},
        // A tall frame in a wide target: bars left and right, each column doubled.
        {2, 4, 8, 8, A::FitInside,
         "..aabb../..aabb../..aabb../..aabb../..aabb../..aabb../..aabb../..aabb.."},
        {2, 2, 4, 4, A::FitInside, "aabb/aabb/aabb/aabb"},
        {4, 2, 2, 4, A::Stretch, "bd/bd/bd/bd"},  // texel centres
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        RgbaImage out = VideoFrameFit::Fit(StripedFrame(c.fw, c.fh), c.tw, c.th, c.mode);
        ASSERT_EQ(out.width, c.tw);
        ASSERT_EQ(out.height, c.th);
        EXPECT_EQ(TexelLetters(out), c.want);
    }
}

TEST(VideoFrameFitTest, BarsAreOpaqueBlackAndRowsKeepTheirOrder) {
    RgbaImage out =
        VideoFrameFit::Fit(StripedFrame(2, 2), 2, 6, VideoPlayer::AspectRatio::FitInside);
    const uint8_t* bar = out.at(0, 0);
    EXPECT_EQ((std::array<int, 4>{bar[0], bar[1], bar[2], bar[3]}),
              (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(out.at(0, 2)[1], 100);  // the frame's top row first
    EXPECT_EQ(out.at(0, 3)[1], 101);
}

TEST(VideoFrameFitTest, AnEmptyFrameGivesABlackTargetAndNoSizeGivesNothing) {
    EXPECT_EQ(TexelLetters(VideoFrameFit::Fit({}, 2, 1, VideoPlayer::AspectRatio::FitInside)),
              "..");
    EXPECT_TRUE(
        VideoFrameFit::Fit(StripedFrame(2, 2), 0, 5, VideoPlayer::AspectRatio::Stretch).empty());
}

}  // namespace
}  // namespace wl
