/*
 * Builds MP4 files box by box in memory and checks what Mp4Reader takes from them: duration, frame
 * rate, picture size, frame count and number of audio tracks. Small helpers each return one box as
 * a byte string, and Trak nests them as a real track does. Two parameterized tables feed the
 * results to the reader, one of files it must accept and one of files it must refuse. The last
 * tests read fixture files through VideoClip and cut one short at many lengths to find where
 * reading starts to succeed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/media/Mp4Reader.h"
#include "platform/engine/media/VideoClip.h"
#include "tests/support/MediaBytes.h"

namespace wl::test {
namespace {

// A full box starts with a version byte and three flag bytes, here zero. The lengths are given
// explicitly because a literal of NUL bytes would end at the first.
std::string Full(int version) { return std::string(1, char(version)) + std::string(3, '\0'); }
// Times and durations take 8 bytes in version 1 and 4 in version 0, so each header below shifts
// its later fields with the version.
std::string T(int version, uint64_t v) { return version == 1 ? Be(v, 8) : Be(v, 4); }

// Creation and modification times get distinct small values, so a reader that picks the wrong
// field gets a wrong duration. The 80 zero bytes stand for the rest of the header, after the
// duration.
std::string Mvhd(int v, uint32_t timescale, uint64_t duration) {
    return Box("mvhd", Full(v) + T(v, 7) + T(v, 8) + Be(timescale, 4) + T(v, duration) +
                           std::string(80, '\0'));
}
std::string Tkhd(int v, int w, int h) {
    // Width and height are 16.16 fixed point, hence the shift: 320 is stored as 320 * 65536. The
    // 52 zero bytes before them cover the reserved fields, layer, volume and matrix, and must keep
    // their size or the picture size is read from the wrong place.
    return Box("tkhd", Full(v) + T(v, 1) + T(v, 2) + Be(1, 4) + Be(0, 4) + T(v, 0) +
                           std::string(8 + 8 + 36, '\0') + Be(uint64_t(w) << 16, 4) +
                           Be(uint64_t(h) << 16, 4));
}
std::string Mdhd(int v, uint32_t timescale, uint64_t duration) {
    return Box("mdhd", Full(v) + T(v, 1) + T(v, 2) + Be(timescale, 4) + T(v, duration) +
                           Be(0, 4));
}
std::string Hdlr(const std::string& kind) {
    return Box("hdlr", Full(0) + Be(0, 4) + kind + std::string(12, '\0') + std::string(1, '\0'));
}
// One run: count samples, each lasting delta ticks of the track's timescale. The frame rate
// follows as timescale / delta, so 12800 / 512 gives 25.
std::string Stts(uint32_t count, uint32_t delta) {
    return Box("stts", Full(0) + Be(1, 4) + Be(count, 4) + Be(delta, 4));
}
std::string Trak(int v, const std::string& kind, int w, int h, uint32_t ts, uint64_t dur,
                 uint32_t samples, uint32_t delta) {
    return Box("trak", Tkhd(v, w, h) + Box("mdia", Mdhd(v, ts, dur) + Hdlr(kind) +
                                                       Box("minf", Box("stbl", Stts(samples, delta)))));
}
const std::string kFtyp = Box("ftyp", "isom" + Be(512, 4) + "isomiso2mp41");

// One accepted file and the values the reader must report. A zero in size, rate or frames means
// the file does not tell, as with audio alone.
struct Valid {
    const char* name;
    std::string bytes;
    double duration, frameRate;
    int width, height, audioTracks;
    int64_t frames;
};

class Mp4ReaderGood : public ::testing::TestWithParam<Valid> {};

TEST_P(Mp4ReaderGood, ReadsMovieAndVideoTrack) {
    const Valid& g = GetParam();
    VideoClip clip;
    ASSERT_TRUE(Mp4Reader::Read(g.bytes, clip));
    EXPECT_NEAR(clip.duration, g.duration, 1e-6);
    EXPECT_NEAR(clip.frameRate, g.frameRate, 1e-4);
    EXPECT_EQ(clip.width, g.width);
    EXPECT_EQ(clip.height, g.height);
    EXPECT_EQ(clip.audioTrackCount, g.audioTracks);
    EXPECT_EQ(clip.frameCount, g.frames);
}

// The movie header says 6000 / 600 = 10 s and the track says 300300 / 30000 = 10.01 s. The cases
// expect 10, so the movie's duration wins when it is known.
const std::string kV1Moov =
    Box("moov", Mvhd(1, 600, 6000) + Trak(1, "vide", 1920, 1080, 30000, 300300, 300, 1001));

// An all-ones movie duration means unknown, so the track's 300 / 100 = 3 s is used. A size field
// of 1 puts the real size in 8 bytes after the type: the header grows from 8 to 16 bytes, hence
// size() + 8 and the old header cut off with substr(8). A size of 0 means the box runs to the end
// of the file, so only the 4 size bytes are replaced.
INSTANTIATE_TEST_SUITE_P(
    Table, Mp4ReaderGood,
    ::testing::Values(
        Valid{"Version0", kFtyp + Box("moov", Mvhd(0, 1000, 2500) +
                                                 Trak(0, "vide", 320, 240, 12800, 32000, 75, 512)) +
                             Box("mdat", "xx"),
             2.5, 25, 320, 240, 0, 75},
        Valid{"Version1", kFtyp + kV1Moov, 10, 30000.0 / 1001, 1920, 1080, 0, 300},
        Valid{"UnknownMovieDurationFallsBackToTrack",
             Box("moov", Mvhd(0, 1000, 0xFFFFFFFFu) + Trak(0, "vide", 8, 8, 100, 300, 30, 10)), 3,
             10, 8, 8, 0, 30},
        Valid{"AudioOnly", Box("moov", Mvhd(0, 1000, 1500) + Trak(0, "soun", 0, 0, 8000, 12000, 12, 1000)),
             1.5, 0, 0, 0, 1, 0},
        Valid{"VideoAndTwoAudioTracks",
             Box("moov", Mvhd(0, 10, 20) + Trak(0, "soun", 0, 0, 8000, 16000, 16, 1000) +
                             Trak(0, "vide", 64, 48, 10, 20, 20, 1) +
                             Trak(0, "soun", 0, 0, 8000, 16000, 16, 1000)),
             2, 10, 64, 48, 2, 20},
        Valid{"LargeSizeMoov",
             kFtyp + Be(1, 4) + "moov" + Be(kV1Moov.size() + 8, 8) + kV1Moov.substr(8), 10,
             30000.0 / 1001, 1920, 1080, 0, 300},
        Valid{"SizeZeroRunsToEnd", kFtyp + Be(0, 4) + kV1Moov.substr(4), 10, 30000.0 / 1001, 1920,
             1080, 0, 300},
        Valid{"TruncatedTrackHeaderLeavesSizeUnknown",
             Box("moov", Mvhd(0, 1000, 1000) + Box("trak", Box("tkhd", Full(0) + "abc"))), 1, 0, 0,
             0, 0, 0},
        Valid{"BrokenBoxAfterMoovIsIgnored", kFtyp + kV1Moov + Be(4, 4) + "junk", 10,
             30000.0 / 1001, 1920, 1080, 0, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixed seed gives the same bytes on each run, so a failure can be repeated. The top byte is
// taken because the low bits of such a generator repeat after short cycles; the unsigned product
// wraps by definition.
std::string Garbage(size_t n) {
    std::string s(n, '\0');
    uint32_t x = 12345;
    for (auto& c : s) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return s;
}

struct Invalid {
    const char* name;
    std::string bytes;
};

class Mp4ReaderBad : public ::testing::TestWithParam<Invalid> {};

TEST_P(Mp4ReaderBad, Refuses) {
    VideoClip clip;
    EXPECT_FALSE(Mp4Reader::Read(GetParam().bytes, clip));
}

// Sizes are tried from both sides: 4 is less than the 8-byte header, 12 less than the 16-byte
// large one, and 1 << 62 is far past the file. A bad box before moov refuses the file, while the
// same fault after a complete moov is accepted in the table above.
INSTANTIATE_TEST_SUITE_P(
    Table, Mp4ReaderBad,
    ::testing::Values(
        Invalid{"Empty", ""}, Invalid{"NoMoov", kFtyp + Box("mdat", "data")},
        Invalid{"MoovWithoutHeader", Box("moov", Trak(0, "vide", 8, 8, 10, 10, 1, 10))},
        Invalid{"ZeroTimescale", Box("moov", Mvhd(0, 0, 100))},
        Invalid{"HeaderCutShort", Box("moov", Box("mvhd", Full(0) + "0123456789"))},
        Invalid{"MoovLongerThanFile", kV1Moov.substr(0, kV1Moov.size() - 1)},
        Invalid{"BoxSmallerThanItsHeader", Be(4, 4) + "ftyp" + kV1Moov},
        Invalid{"LargeSizeSmallerThanHeader", Be(1, 4) + "moov" + Be(12, 8) + kV1Moov},
        Invalid{"LargeSizeBeyondFile", Be(1, 4) + "moov" + Be(uint64_t(1) << 62, 8) + kV1Moov},
        Invalid{"Garbage", Garbage(4096)}),
    [](const auto& info) { return std::string(info.param.name); });

// Files made by ffmpeg: one with the movie box first, one with it after the media data.
TEST(Mp4ReaderFile, ReadsFfmpegFilesWhereverTheMovieBoxIs) {
    for (const char* name : {"clip-64x48-10fps-2s.mp4", "clip-moov-at-end.mp4"}) {
        SCOPED_TRACE(name);
        auto clip = VideoClip::FromFile(FixturePath(name));
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->duration, 2.0, 0.05);
        EXPECT_EQ(clip->width, 64);
        EXPECT_EQ(clip->height, 48);
        EXPECT_NEAR(clip->frameRate, 10.0, 0.01);
        EXPECT_EQ(clip->frameCount, 20);
        EXPECT_EQ(clip->audioTrackCount, 1);
        EXPECT_EQ(clip->name, std::string(name).substr(0, std::string(name).size() - 4));
    }
}

TEST(Mp4ReaderFile, EveryPrefixFailsUntilTheMovieBoxIsComplete) {
    const std::string file = ReadFixture("clip-64x48-10fps-2s.mp4");
    // The type follows its 4-byte size, so the box starts 4 bytes before the name.
    const size_t at = file.find("moov") - 4;
    auto be32 = [&](size_t i) {
        // Through uint8_t first: a plain char may be signed, and a byte of 0x80 or more would
        // spread its sign over the higher bits.
        return uint32_t(uint8_t(file[i])) << 24 | uint32_t(uint8_t(file[i + 1])) << 16 |
               uint32_t(uint8_t(file[i + 2])) << 8 | uint32_t(uint8_t(file[i + 3]));
    };
    const size_t moovEnd = at + be32(at);
    // Needs the file whose movie box comes before the media data, so that some shorter prefixes
    // are expected to succeed.
    ASSERT_LT(moovEnd, file.size());
    VideoClip whole;
    ASSERT_TRUE(Mp4Reader::Read(file, whole));
    // The stride of 61 keeps the number of reads down in the middle of the movie box; elsewhere
    // the prefix grows by one byte.
    for (size_t n = 0; n <= file.size(); n += (n < moovEnd - 16 && n > 64) ? 61 : 1) {
        VideoClip clip;
        bool ok = Mp4Reader::Read(std::string_view(file).substr(0, n), clip);
        ASSERT_EQ(ok, n >= moovEnd) << "prefix " << n;
        if (ok) {
            EXPECT_EQ(clip.duration, whole.duration);
        }
    }
}

TEST(Mp4ReaderFile, MissingOrNonVideoFileGivesNothing) {
    EXPECT_FALSE(VideoClip::FromFile(FixturePath("no-such.mp4")));
    EXPECT_FALSE(VideoClip::FromFile(FixturePath("tone-8k-mono-0.25s.wav")));
}

}  // namespace
}  // namespace wl::test
