/*
 * Checks the desktop picture decoder and the PNG writer against pictures made in memory. A
 * gradient is encoded by the support helpers or by the writer, goes through Decode or DecodeFile,
 * and comes back as pixels to compare with the source. The refusal tests feed in damaged bytes,
 * pictures over the configured limits and images with too few bytes, and look at the error text as
 * well as the result. Each test has its own decoder, so limits set in one do not reach another.
 */
#include "platform/desktop/render/PngJpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "tests/support/PictureBytes.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using test::Gradient;
using test::JpegOf;
using test::PngOf;
using Bytes = std::vector<uint8_t>;

TEST(PngJpegDecoderTest, PngRoundTripKeepsEveryPixel) {
    const RgbaImage img = Gradient(37, 23);
    PngJpegDecoder decoder;
    RgbaImage out;
    std::string error;
    ASSERT_TRUE(decoder.Decode(PngOf(img), out, error)) << error;
    EXPECT_EQ(out.width, 37);
    EXPECT_EQ(out.height, 23);
    EXPECT_EQ(out.pixels, img.pixels);
}

TEST(PngJpegDecoderTest, JpegDecodesOpaqueAndCloseToTheSource) {
    RgbaImage img = Gradient(40, 24);
    // JPEG stores no alpha and the decoder fills in 255. The comparison below covers all four
    // channels, so the source has to be opaque as well.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    PngJpegDecoder decoder;
    RgbaImage out;
    std::string error;
    ASSERT_TRUE(decoder.Decode(JpegOf(img), out, error)) << error;
    // The sizes must match before the loop, which indexes the decoded pixels by the length of the
    // source.
    ASSERT_EQ(out.width, 40);
    ASSERT_EQ(out.height, 24);
    int worst = 0;
    for (size_t i = 0; i < img.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(out.pixels[i]) - int(img.pixels[i])));
    EXPECT_LE(worst, 16);  // lossy, but a smooth gradient at quality 95 stays near
    for (size_t i = 3; i < out.pixels.size(); i += 4) ASSERT_EQ(out.pixels[i], 255);
}

TEST(PngJpegDecoderTest, FilesDecodeAndWriterLeavesNoPartialFile) {
    test::TempDir dir;
    const RgbaImage img = Gradient(8, 5);
    std::string error;
    ASSERT_TRUE(PngWriter::WriteFile(img, dir / "shot.png", error)) << error;
    // Comparing the whole folder listing, not just looking for the picture, also catches a
    // temporary file left beside it.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"shot.png"});
    PngJpegDecoder decoder;
    RgbaImage out;
    ASSERT_TRUE(decoder.DecodeFile(dir / "shot.png", out, error)) << error;
    EXPECT_EQ(out.pixels, img.pixels);
    EXPECT_FALSE(decoder.DecodeFile(dir / "missing.png", out, error));
    EXPECT_NE(error.find("missing.png"), std::string::npos);
}

TEST(PngJpegDecoderTest, DamagedInputIsRefusedAndLeavesTheOutputAlone) {
    const Bytes png = PngOf(Gradient(64, 64));
    RgbaImage opaque = Gradient(64, 64);
    const Bytes jpeg = JpegOf(opaque);
    // Here n must not exceed the size of b, since an iterator past the end is undefined.
    auto cut = [](const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + n); };
    auto flipped = [](Bytes b, size_t at) {
        // XOR with a mask other than zero changes the byte whatever it held. The vector came in by
        // value, so the source picture stays whole for the next case.
        b[at] ^= 0x5A;
        return b;
    };
    struct Case {
        std::string name;
        Bytes bytes;
    };
    // The cuts follow the PNG layout. The signature takes 8 bytes and the IHDR chunk 25, hence 33
    // for the header. The closing IEND chunk takes 12, so dropping 14 bytes also removes two of
    // the four checksum bytes before it. Byte 17 lies in the width field, which starts at 16.
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", cut(png, 8)},
        {"png header only", cut(png, 33)},
        {"png cut in half", cut(png, png.size() / 2)},
        {"png cut in its last checksum", cut(png, png.size() - 14)},
        {"png pixel data damaged", flipped(png, png.size() / 2)},
        {"png header damaged", flipped(png, 17)},
        {"jpeg signature only", cut(jpeg, 3)},
        {"jpeg cut in half", cut(jpeg, jpeg.size() / 2)},
        {"jpeg headers only", cut(jpeg, 200)},
    };
    PngJpegDecoder decoder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output starts as a valid 2 x 2 picture, so a decoder that resizes or writes it
        // before failing is noticed.
        RgbaImage out = Gradient(2, 2);
        const Bytes before = out.pixels;
        std::string error;
        EXPECT_FALSE(decoder.Decode(c.bytes, out, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(out.width, 2);
        EXPECT_EQ(out.pixels, before);
    }
}

TEST(PngJpegDecoderTest, PicturesBeyondTheLimitsAreRefusedBeforeDecoding) {
    struct Case {
        std::string name;
        int width, height;
        ImageDecoder::Limits limits;
        bool jpeg;
        bool accepted;
    };
    const ImageDecoder::Limits standard;
    // At most 64 pixels a side and 64 * 32 = 2048 in all. 64 x 33 = 2112 and 48 x 48 = 2304 break
    // only the second limit, as their sides are within the first.
    const ImageDecoder::Limits small{64, 64 * 32, 1 << 20};
    const Case cases[] = {
        {"png wider than any side allows", standard.maxSide + 8, 1, standard, false, false},
        {"jpeg taller than any side allows", 8, standard.maxSide + 8, standard, true, false},
        {"png at the side limit", 64, 2, small, false, true},
        {"png one past the side limit", 65, 2, small, false, false},
        {"png at the pixel limit", 64, 32, small, false, true},
        {"png one row past the pixel limit", 64, 33, small, false, false},
        {"jpeg past the pixel limit", 48, 48, small, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RgbaImage img = Gradient(c.width, c.height);
        const Bytes bytes = c.jpeg ? JpegOf(img) : PngOf(img);
        PngJpegDecoder decoder;
        decoder.set_limits(c.limits);
        RgbaImage out;
        std::string error;
        EXPECT_EQ(decoder.Decode(bytes, out, error), c.accepted) << error;
        if (!c.accepted) {
            // The wording matters: a refusal for damaged data would also return false.
            EXPECT_NE(error.find("size limit"), std::string::npos) << error;
        }
    }
}

TEST(PngJpegDecoderTest, FilesLargerThanTheByteLimitAreNotRead) {
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(PngWriter::WriteFile(Gradient(32, 32), dir / "big.png", error));
    PngJpegDecoder decoder;
    // 32 x 32 is far inside the side and pixel limits given here, so only the third value, 100
    // bytes, can refuse the file.
    decoder.set_limits({8192, 1 << 24, 100});
    RgbaImage out;
    EXPECT_FALSE(decoder.DecodeFile(dir / "big.png", out, error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(PngWriterTest, RefusesPicturesWithoutPixels) {
    struct Case {
        std::string name;
        RgbaImage image;
    };
    // A 4 x 4 RGBA picture needs 64 bytes; the second case has 10.
    const Case cases[] = {
        {"no size", {}},
        {"fewer bytes than its size", {4, 4, std::vector<uint8_t>(10)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes out;
        std::string error;
        EXPECT_FALSE(PngWriter::Encode(c.image, out, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace wl
