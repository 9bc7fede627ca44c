/*
 * Checks how WAV headers are parsed and how a clip made in memory stores its samples. Small
 * helpers assemble RIFF files byte by byte, and two tables run them through the parser: one lists
 * the format and length to expect, the other files that must be refused. Further tests read a real
 * file from the fixtures, parse a file from its first bytes alone, and write past the end of a
 * clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/media/AudioClip.h"
#include "tests/support/MediaBytes.h"

namespace wl::test {
namespace {

// The block size is the bytes one sample takes across all channels: 2 channels of 16 bits make 4.
// The integer division gives 0 for one channel of 4 bits, which the ZeroBlockAlign case relies on.
std::string Fmt(int tag, int channels, int rate, int bits) {
    int align = channels * bits / 8;
    return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) +
                             Le(align, 2) + Le(bits, 2));
}
// The RIFF size counts what follows it, so the four letters of "WAVE" are added to the chunks.
std::string Riff(const std::string& chunks) { return "RIFF" + Le(chunks.size() + 4, 4) + "WAVE" + chunks; }
std::string Data(size_t bytes) { return Chunk("data", std::string(bytes, '\x01')); }

// Samples are counted per channel: in Stereo16, 44100 * 4 bytes at 4 bytes a block make 44100
// samples, or one second.
struct Good {
    const char* name;
    std::string bytes;
    int channels, frequency;
    int64_t samples;
    float length;
};

class WavGood : public ::testing::TestWithParam<Good> {};

TEST_P(WavGood, ReadsFormatAndLength) {
    const Good& g = GetParam();
    AudioClip clip;
    ASSERT_TRUE(AudioClip::ParseWav(g.bytes, clip));
    EXPECT_EQ(clip.channels, g.channels);
    EXPECT_EQ(clip.frequency, g.frequency);
    EXPECT_EQ(clip.samples, g.samples);
    EXPECT_NEAR(clip.length, g.length, 1e-6);
    // The data chunk comes last in each file, so the audio must end where the file ends, less the
    // pad byte that follows an odd length.
    EXPECT_EQ(clip.dataOffset + clip.dataBytes, g.bytes.size() - clip.dataBytes % 2);
}

// The 7-byte LIST body checks that the pad byte is skipped, or "data" would be missed. A streamed
// size of 0xFFFFFFFF gives way to the bytes present: 800 / 2 = 400 samples. For the compressed
// format the fact chunk's 16000 samples set the length, 16000 / 8000 = 2 seconds, as block size
// can't give it. The case names become test names, so they have to be unique and free of spaces
// and dashes.
INSTANTIATE_TEST_SUITE_P(
    Table, WavGood,
    ::testing::Values(
        Good{"Mono16", Riff(Fmt(1, 1, 8000, 16) + Data(8000)), 1, 8000, 4000, 0.5f},
        Good{"Stereo16", Riff(Fmt(1, 2, 44100, 16) + Data(44100 * 4)), 2, 44100, 44100, 1},
        Good{"Float32", Riff(Fmt(3, 1, 16000, 32) + Data(16000)), 1, 16000, 4000, 0.25f},
        Good{"OddListChunkBeforeData",
             Riff(Fmt(1, 1, 8000, 8) + Chunk("LIST", "INFOabc") + Data(2000)), 1, 8000, 2000,
             0.25f},
        Good{"StreamedSizeRunsToEnd",
             Riff(Fmt(1, 1, 8000, 16)) + "data" + Le(0xFFFFFFFFu, 4) + std::string(800, '\0'), 1,
             8000, 400, 0.05f},
        Good{"CompressedUsesFactCount",
             Riff(Chunk("fmt ", Le(2, 2) + Le(1, 2) + Le(8000, 4) + Le(4000, 4) + Le(256, 2) +
                                    Le(4, 2)) +
                  Chunk("fact", Le(16000, 4)) + Data(8192)),
             1, 8000, 16000, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct Bad {
    const char* name;
    std::string bytes;
};

class WavBad : public ::testing::TestWithParam<Bad> {};

TEST_P(WavBad, Refuses) {
    AudioClip clip;
    EXPECT_FALSE(AudioClip::ParseWav(GetParam().bytes, clip));
}

// Each entry breaks one thing in an otherwise plausible file. ChunkLongerThanFile claims 1000
// bytes but has 4, and FormatCutShort stops after the channel count.
INSTANTIATE_TEST_SUITE_P(
    Table, WavBad,
    ::testing::Values(Bad{"Empty", ""}, Bad{"NotRiff", "RIFX" + Riff(Fmt(1, 1, 8000, 16)).substr(4)},
                      Bad{"NotWave", "RIFF" + Le(4, 4) + "AVI "},
                      Bad{"NoData", Riff(Fmt(1, 1, 8000, 16))},
                      Bad{"DataBeforeFormat", Riff(Data(100) + Fmt(1, 1, 8000, 16))},
                      Bad{"ZeroChannels", Riff(Fmt(1, 0, 8000, 16) + Data(100))},
                      Bad{"ZeroRate", Riff(Fmt(1, 1, 0, 16) + Data(100))},
                      Bad{"ZeroBlockAlign", Riff(Fmt(1, 1, 8000, 4) + Data(100))},
                      Bad{"FormatCutShort", Riff(Chunk("fmt ", Le(1, 2) + Le(1, 2)) + Data(10))},
                      Bad{"ChunkLongerThanFile", Riff("fmt " + Le(1000, 4) + "abcd")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavFile, ReadsFfmpegFileWithInfoChunk) {
    auto clip = AudioClip::FromFile(FixturePath("tone-8k-mono-0.25s.wav"));
    ASSERT_TRUE(clip);
    // Only the last extension is cut off, so the dot in "0.25s" stays in the name.
    EXPECT_EQ(clip->name, "tone-8k-mono-0.25s");
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_EQ(clip->bitsPerSample, 16);
    EXPECT_EQ(clip->samples, 2000);
    EXPECT_NEAR(clip->length, 0.25f, 1e-6);
    EXPECT_FALSE(AudioClip::FromFile(FixturePath("clip-64x48-10fps-2s.mp4")));
}

// Only the header needs to be there: the length comes from the size of the whole file.
TEST(WavFile, HeaderPrefixWithFileSize) {
    const std::string file = Riff(Fmt(1, 1, 8000, 16) + Data(16000));
    AudioClip clip;
    // The first 64 bytes hold the 44-byte header and a little audio. With the full size passed in,
    // the length still comes out as 16000 / 2 / 8000 = 1 second.
    ASSERT_TRUE(AudioClip::ParseWav(std::string_view(file).substr(0, 64), clip, file.size()));
    EXPECT_NEAR(clip.length, 1.0f, 1e-6);
}

TEST(AudioClipData, SamplesWrapAroundTheEnd) {
    auto clip = AudioClip::Create("mic", 4, 1, 8000);
    ASSERT_TRUE(clip);
    // Position 2 is never written and keeps its initial 0, so the buffer reads 2, 3, 0, 1.
    ASSERT_TRUE(clip->SetData({1, 2, 3}, 3));  // writes 3, 0, 1
    // The vector's size sets how many samples are read.
    std::vector<float> out(4);
    ASSERT_TRUE(clip->GetData(out, 0));
    EXPECT_EQ(out, (std::vector<float>{2, 3, 0, 1}));
    // A clip without samples is refused.
    EXPECT_FALSE(AudioClip::Create("none", 0, 1, 8000));
}

}  // namespace
}  // namespace wl::test
