/*
 * Decodes real clips and checks that the picture and sound depend only on the time asked for, not
 * on what was asked before. Open comes first and reports failure through its error text; then
 * FrameAt answers with a picture and ReadAudio copies sound from a given frame. Sound is complete
 * only after WaitForAudio, so the tests wait before they compare samples. The same checks run on a
 * clip opened from bytes in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/media/FfmpegClipDecoder.h"
#include "tests/support/MediaFiles.h"

namespace wl {
namespace {

using test::SourcePath;

const std::string kStartup = SourcePath("assets/Videos/Startup.mp4");
const std::string kTenFps = SourcePath("tests/fixtures/clip-64x48-10fps-2s.mp4");

// Copies the pixels, so that a picture can be compared with later ones whatever becomes of the
// decoder's own image. No frame gives an empty vector.
std::vector<uint8_t> PixelsAt(FfmpegClipDecoder& d, double t, double* frameTime = nullptr) {
    const RgbaImage* f = d.FrameAt(t, frameTime);
    return f ? f->pixels : std::vector<uint8_t>{};
}

TEST(FfmpegClipDecoderTest, StartupClipFramesHaveItsSizeAndChangeOverTime) {
    FfmpegClipDecoder d;
    std::string error;
    ASSERT_TRUE(d.Open(kStartup, error)) << error;
    EXPECT_EQ(d.width(), 540);
    EXPECT_EQ(d.height(), 960);
    EXPECT_NEAR(d.duration(), 2.5, 0.05);

    const RgbaImage* first = d.FrameAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 540);
    EXPECT_EQ(first->height, 960);
    // Four bytes a pixel with no padding between rows.
    EXPECT_EQ(first->pixels.size(), 540u * 960u * 4u);
    std::vector<uint8_t> atZero = first->pixels;
    std::vector<uint8_t> atTwo = PixelsAt(d, 2.0);
    ASSERT_EQ(atTwo.size(), atZero.size());
    EXPECT_NE(atTwo, atZero);
    // Back to the start: a seek that must land on the very same picture.
    EXPECT_EQ(PixelsAt(d, 0), atZero);
}

TEST(FfmpegClipDecoderTest, TimesPastTheEndShowTheLastFrame) {
    FfmpegClipDecoder d;
    std::string error;
    ASSERT_TRUE(d.Open(kStartup, error)) << error;
    double lastTime = -1, farTime = -1;
    // The duration is the end of the last frame, not its start, so asking for it must already give
    // the last picture, the same one as for 99 s.
    std::vector<uint8_t> last = PixelsAt(d, d.duration(), &lastTime);
    std::vector<uint8_t> far = PixelsAt(d, 99, &farTime);
    EXPECT_FALSE(last.empty());
    EXPECT_EQ(far, last);
    EXPECT_EQ(farTime, lastTime);
    EXPECT_LE(lastTime, d.duration());
    // The last frame starts less than 0.1 s before the end, so an earlier picture left standing
    // would be noticed.
    EXPECT_GT(lastTime, d.duration() - 0.1);
}

TEST(FfmpegClipDecoderTest, AnswersTheFrameStartingAtOrBeforeTheAskedTime) {
    // Ten frames a second: frame k starts at k / 10.
    struct Case {
        double t;
        double frame;
    };
    // Two seconds hold frames 0 to 19, so 5.0 gives the last one at 1.9, and a time before the
    // start gives the first. 0.1 falls exactly on a frame's start and must give that frame, not
    // the one before.
    const Case cases[] = {{0, 0},      {0.05, 0},   {0.1, 0.1}, {0.99, 0.9},
                          {1.95, 1.9}, {0.42, 0.4}, {5.0, 1.9}, {-1.0, 0}};
    FfmpegClipDecoder d;
    std::string error;
    ASSERT_TRUE(d.Open(kTenFps, error)) << error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        // No valid frame time is negative, so -1 shows whether FrameAt filled it in.
        double frameTime = -1;
        ASSERT_NE(d.FrameAt(c.t, &frameTime), nullptr);
        EXPECT_NEAR(frameTime, c.frame, 1e-6);
    }
}

TEST(FfmpegClipDecoderTest, TwoDecodersAgreeOnEveryFrame) {
    FfmpegClipDecoder a, b;
    std::string error;
    ASSERT_TRUE(a.Open(kStartup, error)) << error;
    ASSERT_TRUE(b.Open(kStartup, error)) << error;
    // One walks on a 60 fps clock, the other jumps about; the answers depend on t alone.
    const double times[] = {0.5, 1.25, 0.1, 2.4, 1.0};
    // 150 / 60 = 2.5 s walks through the whole clip, so the first decoder stands at its end when
    // the times below send it back, while the second has not been asked for a frame yet.
    for (int i = 0; i <= 150; ++i) a.FrameAt(i / 60.0);
    for (double t : times) {
        SCOPED_TRACE(t);
        double ta = -1, tb = -1;
        std::vector<uint8_t> pa = PixelsAt(a, t, &ta), pb = PixelsAt(b, t, &tb);
        EXPECT_EQ(ta, tb);
        EXPECT_EQ(pa, pb);
    }
}

TEST(FfmpegClipDecoderTest, NonBlockingDecoderStillAnswers) {
    FfmpegClipDecoder d;
    // Set before opening. The answer at 1.5 s may be an earlier picture; the test asks only that
    // there is one.
    d.set_blocking(false);
    std::string error;
    ASSERT_TRUE(d.Open(kStartup, error)) << error;
    // The first frame is decoded on opening, so even an impatient caller has a picture.
    EXPECT_NE(d.FrameAt(1.5), nullptr);
}

TEST(FfmpegClipDecoderTest, SoundTrackDecodesToTheOutputFormat) {
    FfmpegClipDecoder d({48000, 2});
    std::string error;
    ASSERT_TRUE(d.Open(kStartup, error)) << error;
    ASSERT_TRUE(d.hasAudio());
    d.WaitForAudio();
    EXPECT_TRUE(d.audioComplete());
    // Room for four seconds of two channels, more than the clip has, so the number of frames read
    // is the track's length and not the buffer's. ReadAudio counts frames, hence the size divided
    // by 2.
    std::vector<float> all(48000 * 2 * 4);
    size_t frames = d.ReadAudio(0, all.data(), all.size() / 2);
    EXPECT_NEAR(static_cast<double>(frames) / 48000, 2.5, 0.05);
    double energy = 0;
    bool channelsEqual = true;  // the clip is mono, spread over both outputs
    for (size_t i = 0; i < frames; ++i) {
        energy += all[2 * i] * all[2 * i];
        channelsEqual = channelsEqual && all[2 * i] == all[2 * i + 1];
    }
    // The mean square of the left channel; silence would pass the length check above but not this
    // one.
    EXPECT_GT(energy / static_cast<double>(frames), 1e-5);
    EXPECT_TRUE(channelsEqual);
    // Reading from the middle gives the same samples as the whole read.
    std::vector<float> part(200);
    // Frame 24000 is 0.5 s in and, with two channels interleaved, begins at float 48000; 100
    // frames are the 200 floats compared below.
    ASSERT_EQ(d.ReadAudio(24000, part.data(), 100), 100u);
    EXPECT_EQ(std::vector<float>(all.begin() + 48000, all.begin() + 48200), part);
    // Reading from the very end is no error, it gives 0 frames.
    EXPECT_EQ(d.ReadAudio(static_cast<int64_t>(frames), part.data(), 100), 0u);
}

TEST(FfmpegClipDecoderTest, FilesThatAreNoVideoAreRefused) {
    const std::string cases[] = {
        SourcePath("tests/fixtures/does-not-exist.mp4"),
        SourcePath("tests/fixtures/tone-8k-mono-0.25s.wav"),  // sound only
        SourcePath("CMakeLists.txt"),
    };
    for (const auto& path : cases) {
        SCOPED_TRACE(path);
        FfmpegClipDecoder d;
        std::string error;
        EXPECT_FALSE(d.Open(path, error));
        // The message has to name the file, and a decoder that failed to open must answer null for
        // a frame.
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_EQ(d.FrameAt(0), nullptr);
    }
}

TEST(FfmpegClipDecoderTest, IndexAtTheEndOfTheFileOpensAlike) {
    FfmpegClipDecoder front, back;
    std::string error;
    ASSERT_TRUE(front.Open(kTenFps, error)) << error;
    // An MP4's index (its moov box) may come after the picture data, where it is found only by
    // looking beyond that data.
    ASSERT_TRUE(back.Open(SourcePath("tests/fixtures/clip-moov-at-end.mp4"), error)) << error;
    EXPECT_EQ(PixelsAt(front, 1.0), PixelsAt(back, 1.0));
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

std::shared_ptr<const std::vector<uint8_t>> BytesOf(const std::string& path) {
    // Binary mode and the stream buffer iterators keep each byte as it is, whitespace included. A
    // file that cannot be opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
}

// A bundle's video is decoded from its bytes: the same pictures and sound as from the file, and
// bytes that are no video (cut, or not an MP4 at all) are refused with the clip's name.
TEST(FfmpegClipDecoderMemoryTest, ClipsInMemoryDecodeAsFromTheirFile) {
    FfmpegClipDecoder file({48000, 2}), memory({48000, 2});
    std::string error;
    ASSERT_TRUE(file.Open(kStartup, error)) << error;
    // The name serves as a label for messages; the data comes from the shared bytes.
    ASSERT_TRUE(memory.Open("media/intro.mp4", BytesOf(kStartup), error)) << error;
    EXPECT_EQ(memory.width(), file.width());
    EXPECT_DOUBLE_EQ(memory.duration(), file.duration());
    // 0.3 after 2.4 makes both decoders go back, so seeking within memory is covered too.
    for (double t : {0.0, 1.2, 2.4, 0.3}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(PixelsAt(memory, t), PixelsAt(file, t));
    }
    ASSERT_TRUE(memory.hasAudio());
    file.WaitForAudio();
    memory.WaitForAudio();
    std::vector<float> a(2000), b(2000);
    // 1000 frames from one second in, which fill the 2000 floats of each buffer.
    EXPECT_EQ(memory.ReadAudio(48000, a.data(), 1000), file.ReadAudio(48000, b.data(), 1000));
    EXPECT_EQ(a, b);

    auto whole = BytesOf(kStartup);
    // A clip cut after 3000 bytes, a text file and no bytes at all.
    const std::vector<std::shared_ptr<const std::vector<uint8_t>>> bad = {
        std::make_shared<const std::vector<uint8_t>>(whole->begin(), whole->begin() + 3000),
        BytesOf(SourcePath("CMakeLists.txt")),
        std::make_shared<const std::vector<uint8_t>>(),
    };
    for (const auto& bytes : bad) {
        FfmpegClipDecoder d;
        EXPECT_FALSE(d.Open("media/broken.mp4", bytes, error));
        EXPECT_NE(error.find("media/broken.mp4"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace wl
