#include <gtest/gtest.h>

#include <vector>

#include "platform/services/RgbTexture.h"

namespace wl {
namespace {

// A screen whose every pixel says where it is: red = x, green = y (rows from the bottom).
std::vector<uint8_t> Screen(int w, int h) {
    std::vector<uint8_t> s(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s[(size_t(y) * w + x) * 3] = uint8_t(x);
            s[(size_t(y) * w + x) * 3 + 1] = uint8_t(y);
            s[(size_t(y) * w + x) * 3 + 2] = 200;
        }
    return s;
}

// Where each texture pixel's colour came from: (x, y) of the screen, or (-1, -1) if unwritten.
std::pair<int, int> Source(const RgbTexture& t, int x, int y) {
    const uint8_t* p = t.pixels().data() + (size_t(y) * t.width() + x) * 3;
    if (p[2] == 0) return {-1, -1};
    return {p[0], p[1]};
}

// The two captures of the AR scan, on a portrait screen of 6 x 10 standing for 1080 x 1920.
TEST(RgbTextureTest, ScanCapturesPlaceTheScreenAsTheModesAsk) {
    const int W = 6, H = 10;
    const auto screen = Screen(W, H);
    // Letter toys: a 10 x 10 square, the screen at x (10 - 6) / 2 = 2.
    RgbTexture square(10, 10);
    square.ReadPixels(screen.data(), W, H, 0, 0, W, H, 2, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            auto expected = x >= 2 && x < 8 ? std::pair<int, int>{x - 2, y} : std::pair<int, int>{-1, -1};
            EXPECT_EQ(Source(square, x, y), expected) << x << "," << y;
        }
    // Handwriting: the screen without its top 3 rows; bottom-up rows keep rows 0..6.
    RgbTexture cut(W, H - 3);
    cut.ReadPixels(screen.data(), W, H, 0, 0, W, H - 3, 0, 0);
    for (int y = 0; y < H - 3; ++y)
        for (int x = 0; x < W; ++x) EXPECT_EQ(Source(cut, x, y), (std::pair<int, int>{x, y}));
}

TEST(RgbTextureTest, WhatFallsOutsideEitherPictureIsLeftOut) {
    const auto screen = Screen(4, 4);
    struct Case {
        int x, y, w, h, dx, dy;
        std::vector<std::pair<int, int>> row0;  // texture row 0, 3 pixels
    } cases[] = {
        {0, 0, 4, 4, 0, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {2, 0, 4, 1, 0, 0, {{2, 0}, {3, 0}, {-1, -1}}},      // runs off the screen
        {0, 0, 4, 1, 1, 0, {{-1, -1}, {0, 0}, {1, 0}}},       // runs off the texture
        {0, 0, 2, 1, -1, 0, {{1, 0}, {-1, -1}, {-1, -1}}},    // starts left of the texture
        {-2, 0, 3, 1, 0, 0, {{-1, -1}, {-1, -1}, {0, 0}}},    // starts left of the screen
        {0, 0, 4, 4, 5, 5, {{-1, -1}, {-1, -1}, {-1, -1}}},   // nowhere
    };
    for (const Case& c : cases) {
        RgbTexture t(3, 3);
        t.ReadPixels(screen.data(), 4, 4, c.x, c.y, c.w, c.h, c.dx, c.dy);
        std::vector<std::pair<int, int>> row;
        for (int x = 0; x < 3; ++x) row.push_back(Source(t, x, 0));
        EXPECT_EQ(row, c.row0) << c.x << " " << c.dx;
    }
}

TEST(RgbTextureTest, WithoutAnEncoderThereIsNoJpeg) {
    RgbTexture t(2, 2);
    EXPECT_TRUE(t.EncodeToJPG().empty());
}

}  // namespace
}  // namespace wl
