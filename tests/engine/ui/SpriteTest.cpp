/*
 * Checks that a picture's size is read from its PNG or JPEG header alone. Small helpers put
 * headers together byte by byte, and the table passes intact and damaged ones to Sprite::ReadSize.
 * The last test writes files to a temporary folder and loads them with Sprite::FromFile.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/Sprite.h"
#include "tests/support/MediaBytes.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

const std::string kPngSig("\x89PNG\r\n\x1a\n", 8);

// The 13 bytes of the header chunk are width, height and five more, followed by a four-byte
// checksum. The checksum is left at zero, so reading the size must not depend on it.
std::string Png(uint32_t w, uint32_t h) {
    return kPngSig + Be(13, 4) + "IHDR" + Be(w, 4) + Be(h, 4) + std::string(5 + 4, '\0');
}
// A JPEG segment length counts its own two bytes but not the marker, hence the + 2.
std::string Segment(uint8_t marker, const std::string& body) {
    return std::string{'\xFF', char(marker)} + Be(body.size() + 2, 2) + body;
}
// A frame header stores height before width, the reverse of PNG.
std::string Sof(uint8_t marker, uint16_t w, uint16_t h) {
    return Segment(marker, std::string(1, '\x08') + Be(h, 2) + Be(w, 2) + "\x01\x01\x11\x00");
}
const std::string kSoi("\xFF\xD8", 2);
// The explicit length 14 is needed because the body contains zero bytes; without it the string
// would end after "JFIF".
const std::string kApp0 = Segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
const std::string kDqt = Segment(0xDB, std::string(65, '\x10'));
// 0xC4 lies among the frame markers but is a Huffman table. Read as a frame, these bytes would
// give 257 x 257.
const std::string kDht = Segment(0xC4, std::string(29, '\x01'));

struct Case {
    const char* name;
    std::string bytes;
    bool ok;
    int width, height;
};

class SpriteHeader : public ::testing::TestWithParam<Case> {};

TEST_P(SpriteHeader, ReadsSizeOrRefuses) {
    const Case& c = GetParam();
    // Start values that no case expects, so outputs left unwritten are noticed.
    int w = -1, h = -1;
    ASSERT_EQ(Sprite::ReadSize(c.bytes, w, h), c.ok);
    if (c.ok) {
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

// The cut cases end inside the size: 20 bytes of PNG stop after the width, and 9 bytes of JPEG
// stop after the height. A segment length of 1 cannot even cover itself, so the file is refused
// although a good frame follows. Fill bytes of 0xFF before a marker are allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, SpriteHeader,
    ::testing::Values(
        Case{"Png", Png(640, 480), true, 640, 480},
        Case{"JpegBaseline", kSoi + kApp0 + kDqt + Sof(0xC0, 320, 200), true, 320, 200},
        Case{"JpegProgressiveAfterFillBytes", kSoi + kApp0 + "\xFF" + Sof(0xC2, 1024, 768), true,
             1024, 768},
        Case{"JpegHuffmanTableIsNoFrame", kSoi + kDht + Sof(0xC1, 16, 9), true, 16, 9},
        Case{"Empty", "", false, 0, 0}, Case{"PngSignatureOnly", kPngSig, false, 0, 0},
        Case{"PngFirstChunkNotHeader",
             kPngSig + Be(13, 4) + "IDAT" + Be(10, 4) + Be(10, 4) + std::string(9, '\0'), false, 0,
             0},
        Case{"PngZeroWidth", Png(0, 10), false, 0, 0},
        Case{"PngWidthTooLarge", Png(0x80000000u, 10), false, 0, 0},
        Case{"PngCutInHeader", Png(640, 480).substr(0, 20), false, 0, 0},
        Case{"JpegScanBeforeFrame", kSoi + kDqt + Segment(0xDA, "\x01\x01\x00"), false, 0, 0},
        Case{"JpegEndBeforeFrame", kSoi + std::string("\xFF\xD9", 2), false, 0, 0},
        Case{"JpegLengthBelowTwo", kSoi + std::string("\xFF\xE0\x00\x01", 4) + Sof(0xC0, 8, 8),
             false, 0, 0},
        Case{"JpegCutInFrame", (kSoi + Sof(0xC0, 320, 200)).substr(0, 9), false, 0, 0},
        Case{"JpegSegmentRunsPastEnd", kSoi + "\xFF\xE1" + Be(60000, 2) + "Exif", false, 0, 0},
        Case{"OtherFormat", "GIF89a\x10\x00\x10\x00", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteFile, DownloadedPictureKeepsItsFileAndWholeRect) {
    TempDir dir;
    // Headers without picture data are enough for the sprite to load.
    TempDir::Put(dir / "cell.jpg", kSoi + kApp0 + Sof(0xC0, 300, 150));
    auto s = Sprite::FromFile(dir / "cell.jpg");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->file, dir / "cell.jpg");
    EXPECT_EQ(s->rect, (Rect{0, 0, 300, 150}));
    EXPECT_EQ(s->pivot, (Vector2{0.5f, 0.5f}));
    // Wrong content and a missing file both give a null sprite.
    TempDir::Put(dir / "text.png", "not a picture");
    EXPECT_FALSE(Sprite::FromFile(dir / "text.png"));
    EXPECT_FALSE(Sprite::FromFile(dir / "missing.png"));
}

}  // namespace
}  // namespace wl::test
