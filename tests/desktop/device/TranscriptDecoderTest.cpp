/*
 * Feeds a decoder empty sound with rising elapsed times and checks what it reports: growing
 * prefixes of a fixed transcript, spread evenly over a length in seconds, then one completion. One
 * decoder instance serves a whole turn, since it has to remember how much it has already reported.
 * Other tests load the transcript from the text file beside a WAV and check how its whitespace is
 * cleaned.
 */
#include "platform/desktop/device/TranscriptDecoder.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

namespace wl {
namespace {

using Kind = SpeechEvent::Kind;

// What the decoder reports at each elapsed time.
std::vector<std::vector<SpeechEvent>> Hear(TranscriptDecoder& d, const std::vector<double>& at) {
    std::vector<std::vector<SpeechEvent>> out;
    for (double t : at) {
        out.emplace_back();
        d.Hear({}, t, out.back());
    }
    return out;
}

TEST(TranscriptDecoderTest, GrowingPrefixesOverTheFileLengthThenTheEnd) {
    TranscriptDecoder d("小明去上学。", 3.0);  // six characters, one every half second
    // At 0.9 s still one character is due, so nothing new comes. At 1.6 s, 1.6 / 0.5 = 3.2 makes
    // three due with one already reported, hence two prefixes. After the completion at 3.0 s the
    // decoder stays silent.
    auto got = Hear(d, {0.2, 0.5, 0.9, 1.6, 2.99, 3.0, 3.5});
    using V = std::vector<SpeechEvent>;
    EXPECT_EQ(got, (std::vector<V>{
                       V{},
                       V{{Kind::Partial, "小"}},
                       V{},
                       // A long piece of sound still reports every prefix.
                       V{{Kind::Partial, "小明"}, {Kind::Partial, "小明去"}},
                       V{{Kind::Partial, "小明去上"}, {Kind::Partial, "小明去上学"}},
                       V{{Kind::Partial, "小明去上学。"}, {Kind::Completed, {}}},
                       V{},
                   }));
}

TEST(TranscriptDecoderTest, EmptyTranscriptOnlyCompletes) {
    TranscriptDecoder d("", 1.0);
    // With no characters to report, the length still counts: the completion waits for 1.0 s.
    auto got = Hear(d, {0.5, 1.0});
    EXPECT_TRUE(got[0].empty());
    EXPECT_EQ(got[1], (std::vector<SpeechEvent>{{Kind::Completed, {}}}));
}

TEST(TranscriptDecoderTest, TranscriptBesideTheWavAndItsLength) {
    test::TempDir dir;
    test::WriteWav(dir / "line.wav", std::vector<float>(8000, 0.f), 8000);  // one second
    test::TempDir::Put(dir / "line.txt", "\n  The cat\r\n sat.  \n");
    std::string error;
    auto d = TranscriptDecoder::ForWav(dir / "line.wav", error);
    ASSERT_TRUE(d) << error;
    std::vector<SpeechEvent> out;
    // The cleaned text "The cat sat." has 12 characters over one second. At 0.999 s eleven are due
    // (11.988 rounded down); the call at 1.0 s appends the twelfth and the completion to the same
    // list, 13 events together.
    d->Hear({}, 0.999, out);
    d->Hear({}, 1.0, out);
    ASSERT_EQ(out.size(), 13u);
    EXPECT_EQ(out[0], (SpeechEvent{Kind::Partial, "T"}));
    EXPECT_EQ(out[10], (SpeechEvent{Kind::Partial, "The cat sat"}));
    EXPECT_EQ(out[11], (SpeechEvent{Kind::Partial, "The cat sat."}));
    EXPECT_EQ(out[12], (SpeechEvent{Kind::Completed, {}}));

    // Neither other.wav nor other.txt exists, and the error names the transcript.
    EXPECT_FALSE(TranscriptDecoder::ForWav(dir / "other.wav", error));
    EXPECT_EQ(error, "no transcript " + dir / "other.txt");
    test::TempDir::Put(dir / "bad.wav", "not a wav");
    test::TempDir::Put(dir / "bad.txt", "text");
    EXPECT_FALSE(TranscriptDecoder::ForWav(dir / "bad.wav", error));
    EXPECT_EQ(error, dir / "bad.wav" + ": not a readable WAV file");
}

TEST(TranscriptDecoderTest, CleanJoinsLinesAndTrims) {
    EXPECT_EQ(TranscriptDecoder::Clean(" a\n\nb\t c \n"), "a b c");
    EXPECT_EQ(TranscriptDecoder::Clean("\n \n"), "");
}

}  // namespace
}  // namespace wl
