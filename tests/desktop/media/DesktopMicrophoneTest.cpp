/*
 * Drives a microphone fed from a WAV file on virtual time: nothing is heard until Advance is
 * called, and then exactly that many seconds. Sound leaves it in two ways, written into the clip
 * that Start returns or collected by a tap from Listen. Both begin at the start of the file
 * whenever they begin listening, whatever the clock says by then. The last test covers the text
 * form in which a source is chosen.
 */
#include "platform/desktop/media/DesktopMicrophone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/desktop/media/MicrophoneTap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

namespace wl {
namespace {

constexpr int kRate = DesktopMicrophone::kRate;

// Writes a two-second WAV for each test and keeps its samples in file_, so that what was recorded
// can be compared with the matching stretch of the file.
class DesktopMicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = test::Ramp(2 * kRate);  // two seconds
        test::WriteWav(dir_ / "line.wav", file_, kRate);
    }
    std::vector<float> ClipData(const AudioClip& clip, int64_t from, size_t count) {
        std::vector<float> out(count);
        EXPECT_TRUE(clip.GetData(out, from));
        return out;
    }
    std::vector<float> File(size_t from, size_t count) {
        // from + count must not go beyond the two seconds held in file_.
        return {file_.begin() + static_cast<long>(from),
                file_.begin() + static_cast<long>(from + count)};
    }
    test::TempDir dir_;
    std::vector<float> file_;
};

TEST_F(DesktopMicrophoneTest, LoopingRecordingOfAWavFileWrapsAtTheClipEnd) {
    DesktopMicrophone mic(MicrophoneSource::Wav(dir_ / "line.wav"));
    EXPECT_EQ(mic.Devices(), std::vector<std::string>{"line.wav"});
    EXPECT_FALSE(mic.IsRecording(""));
    // The empty name picks the source's device, here the same one as "line.wav". The clip lasts
    // one second, half the file, so a looping recording has to overwrite its beginning.
    auto clip = mic.Start("", true, 1, kRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, kRate);
    EXPECT_EQ(clip->frequency, kRate);
    EXPECT_TRUE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);

    mic.Advance(0.1);
    EXPECT_EQ(mic.GetPosition(""), kRate / 10);
    EXPECT_EQ(ClipData(*clip, 0, kRate / 10), File(0, kRate / 10));

    mic.Advance(1.4);  // 1.5 s heard: the second half of the clip still holds 0.5 s to 1 s
    EXPECT_EQ(mic.GetPosition(""), kRate / 2);
    // The position is 1.5 s - 1 s = 0.5 s, and the first half of the clip now holds the file from
    // 1.0 s to 1.5 s.
    EXPECT_EQ(ClipData(*clip, 0, kRate / 2), File(kRate, kRate / 2));
    EXPECT_EQ(ClipData(*clip, kRate / 2, kRate / 2), File(kRate / 2, kRate / 2));

    // 2.5 s heard in all: the first half of the clip is written a third time, with what follows
    // the file's end at 2.0 s, and must be zeros and not old samples.
    mic.Advance(1.0);  // past the file's end the room is quiet
    EXPECT_EQ(ClipData(*clip, 0, kRate / 2), std::vector<float>(kRate / 2, 0.f));

    mic.End("");
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
}

TEST_F(DesktopMicrophoneTest, ARecordingWithoutLoopStopsWhenTheClipIsFull) {
    DesktopMicrophone mic(MicrophoneSource::Wav(dir_ / "line.wav"));
    auto clip = mic.Start("line.wav", false, 1, kRate);
    ASSERT_TRUE(clip);
    mic.Advance(0.75);
    // This step crosses the clip's end: only 0.25 s still fits. The rest must be dropped, not
    // wrapped over the start, and the recording ends by itself.
    mic.Advance(0.75);
    EXPECT_FALSE(mic.IsRecording("line.wav"));
    EXPECT_EQ(ClipData(*clip, 0, kRate), File(0, kRate));
}

TEST_F(DesktopMicrophoneTest, EachRecordingHearsTheFileFromItsStart) {
    DesktopMicrophone mic(MicrophoneSource::Wav(dir_ / "line.wav"));
    mic.Advance(0.5);  // nobody listens: nothing is spoken yet
    auto first = mic.Start("", true, 2, kRate);
    mic.Advance(0.2);
    mic.End("");
    mic.Advance(0.3);
    // The clock stands at 1.0 s by now, yet the second recording gets the file from its first
    // sample again.
    auto second = mic.Start("", true, 2, kRate);
    mic.Advance(0.1);
    EXPECT_EQ(ClipData(*first, 0, kRate / 5), File(0, kRate / 5));
    EXPECT_EQ(ClipData(*second, 0, kRate / 10), File(0, kRate / 10));
    // What the first heard stays in its clip after it ended.
    EXPECT_EQ(ClipData(*first, kRate / 5, 10), std::vector<float>(10, 0.f));
}

TEST_F(DesktopMicrophoneTest, AnotherRateFollowsTheSourceThroughTheResampler) {
    DesktopMicrophone mic(MicrophoneSource::Wav(dir_ / "line.wav"));
    auto clip = mic.Start("", true, 10, 16000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples, 160000);
    // Sixty small steps, as a game's frames would make them, add up to one second, which is 16000
    // samples at the clip's rate.
    for (int i = 0; i < 60; ++i) mic.Advance(1.0 / 60);
    // The filter holds back the samples whose later neighbours have not arrived.
    EXPECT_GE(mic.GetPosition(""), 16000 - StreamResampler::kHalfWidth - 1);
    // Never more than the time that has passed, even with rounding in the sixty steps.
    EXPECT_LE(mic.GetPosition(""), 16000);
}

TEST_F(DesktopMicrophoneTest, NoneHasNoDeviceAndRecordsNothing) {
    test::LogCapture log;
    DesktopMicrophone mic(MicrophoneSource::None());
    EXPECT_TRUE(mic.Devices().empty());
    // Refusal is a null clip and a log line, not an exception; the queries that follow still
    // answer false and 0.
    EXPECT_EQ(mic.Start("", true, 500, 44100), nullptr);
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().second, "Microphone: no device \"\"");
}

TEST_F(DesktopMicrophoneTest, AnUnknownDeviceNameIsRefused) {
    DesktopMicrophone mic(MicrophoneSource::Wav(dir_ / "line.wav"));
    // Any name but the empty one has to match the device; there is no falling back to the one that
    // exists.
    EXPECT_EQ(mic.Start("Built-in Microphone", true, 1, kRate), nullptr);
    EXPECT_FALSE(mic.IsRecording(""));
}

TEST_F(DesktopMicrophoneTest, ATapHearsTheFileFromWhenItListensAndTimeWithoutASource) {
    DesktopMicrophone mic(MicrophoneSource::Wav(dir_ / "line.wav"));
    // Passes before anyone listens, so it moves the clock but uses up none of the file.
    mic.Advance(1.0);
    auto tap = mic.Listen();
    mic.Advance(0.05);
    mic.Advance(0.05);
    // A wait of zero takes what is already there. The two steps of 0.05 s come back joined in one
    // chunk, and its clock is the time at its end: 1.0 + 0.1 = 1.1.
    auto chunk = tap->Take(std::chrono::milliseconds(0));
    EXPECT_EQ(chunk.samples, File(0, kRate / 10));
    EXPECT_DOUBLE_EQ(tap->start(), 1.0);
    EXPECT_DOUBLE_EQ(chunk.clock, 1.1);
    EXPECT_FALSE(chunk.closed);

    // Switched while heard: the new file starts at once.
    test::WriteWav(dir_ / "other.wav", std::vector<float>(kRate, 0.25f), kRate);
    ASSERT_TRUE(mic.SetSource(MicrophoneSource::Wav(dir_ / "other.wav")));
    mic.Advance(0.01);
    chunk = tap->Take(std::chrono::milliseconds(0));
    EXPECT_EQ(chunk.samples, std::vector<float>(kRate / 100, 0.25f));

    // Without a source no samples come, but the chunk's clock still moves: 1.1 + 0.01 + 0.5 =
    // 1.61. A listener can go on timing by it in silence.
    ASSERT_TRUE(mic.SetSource(MicrophoneSource::None()));
    mic.Advance(0.5);
    chunk = tap->Take(std::chrono::milliseconds(0));
    EXPECT_TRUE(chunk.samples.empty());
    EXPECT_DOUBLE_EQ(chunk.clock, 1.61);

    tap->Close();
    EXPECT_TRUE(tap->Take(std::chrono::milliseconds(0)).closed);
}

TEST(MicrophoneSourceTest, ParsesTheThreeKindsAndRefusesTheRest) {
    test::TempDir dir;
    // An empty file is enough, because Parse looks at whether the file exists and not at what is
    // in it.
    test::TempDir::Put(dir / "a.wav", "");
    struct Case {
        std::string text;
        bool ok;
        MicrophoneSource::Kind kind;
        std::string wav, error;
    };
    // A bare file name is looked up in the given directory, and an absolute path is kept as it is.
    // A name of the wrong form is refused for its form, a .wav that is absent for the missing
    // file.
    const Case cases[] = {
        {"none", true, MicrophoneSource::Kind::None, "", ""},
        {"device", true, MicrophoneSource::Kind::Device, "", ""},
        {"a.wav", true, MicrophoneSource::Kind::Wav, dir / "a.wav", ""},
        {dir / "a.wav", true, MicrophoneSource::Kind::Wav, dir / "a.wav", ""},
        {"b.wav", false, {}, "", "microphone \"b.wav\": no such file " + dir / "b.wav"},
        {"a.mp3", false, {}, "", "microphone \"a.mp3\": not none, device or a .wav file"},
        {"", false, {}, "", "microphone \"\": not none, device or a .wav file"},
    };
    for (const Case& c : cases) {
        MicrophoneSource out;
        std::string error;
        EXPECT_EQ(MicrophoneSource::Parse(c.text, dir.Path(), out, error), c.ok) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        // For refused texts only the result and the error are compared, so the kind in those rows
        // means nothing.
        if (!c.ok) continue;
        EXPECT_EQ(out.kind, c.kind) << c.text;
        EXPECT_EQ(out.wav, c.wav) << c.text;
    }
    // Only the last extension is exchanged; a language mark before it stays.
    EXPECT_EQ(MicrophoneSource::TranscriptPathOf("/x/line.zh.wav"), "/x/line.zh.txt");
}

}  // namespace
}  // namespace wl
