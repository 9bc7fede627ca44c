// Real English recognition: phrases spoken by espeak-ng into a WAV file, played into the
// microphone and recognised by PocketSphinx through the desktop's VoiceUtils.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/DesktopVoiceUtils.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TempDir.h"
#include "tests/support/VoiceListenerRecorder.h"

namespace wl {
namespace {

// The voice PocketSphinx's model hears best among espeak-ng's (see scripts/render-voices.py).
constexpr const char* kVoice = "en-us+klatt";
constexpr int kWordsPerMinute = 180;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class SphinxRecognitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopJavaClasses::Context context;
        context.microphone = &mic_;
        DesktopJavaClasses::Register(bridge_, context);
        voice_ = bridge_.New(DesktopVoiceUtils::kClass);
    }
    void TearDown() override { voice_->Call("destroyRecognizer"); }

    std::string Speak(const std::string& text) {
        const std::string wav = dir_ / ("phrase" + std::to_string(++spoken_) + ".wav");
        const std::string cmd = std::string("espeak-ng -v ") + kVoice + " -s " +
                                std::to_string(kWordsPerMinute) + " -w '" + wav + "' '" + text +
                                "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return wav;
    }
    // One turn on the phrase; the listener's reports until the turn ended.
    std::vector<SpeechEvent> Recognise(const std::string& text) {
        return Hear(Speak(text), "en-US");
    }
    std::vector<SpeechEvent> Hear(const std::string& wav, const char* language) {
        auto listener = std::make_shared<test::VoiceListenerRecorder>();
        voice_->Call("Init", listener);
        EXPECT_TRUE(mic_.SetSource(MicrophoneSource::Wav(wav)));
        voice_->Call("startRecognizer", language);
        // The phrase and some quiet after it, on virtual time; recognition keeps its own pace.
        for (int frame = 0; frame < 8 * 60 && !listener->Ended(); ++frame) mic_.Advance(1.0 / 60);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!listener->Ended() && std::chrono::steady_clock::now() < deadline)
            listener->WaitFor(listener->Events().size() + 1, std::chrono::milliseconds(100));
        voice_->Call("destroyRecognizer");
        return listener->Events();
    }

    test::TempDir dir_;
    int spoken_ = 0;
    DesktopMicrophone mic_;
    DesktopJavaBridge bridge_;
    std::shared_ptr<JavaObject> voice_;
};

TEST_F(SphinxRecognitionTest, SpokenPhrasesAreRecognisedAsTheyGrow) {
    struct Case {
        std::string text;
        std::vector<std::string> keyWords;
    };
    const Case cases[] = {
        {"the cat sat on the mat", {"cat", "sat", "mat"}},
        {"hello my name is tom", {"hello", "tom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto events = Recognise(c.text);
        ASSERT_GE(events.size(), 3u) << "at least two growing reports and the end";
        EXPECT_EQ(events.back().kind, SpeechEvent::Kind::Completed);
        const std::string& final = events[events.size() - 2].text;
        auto words = Words(final);
        for (const std::string& key : c.keyWords)
            EXPECT_NE(std::find(words.begin(), words.end(), key), words.end())
                << key << " not in \"" << final << "\"";
        // Reports on the way grow; only the final one may take something back.
        for (size_t i = 1; i + 2 < events.size(); ++i)
            EXPECT_GT(events[i].text.size(), events[i - 1].text.size()) << events[i].text;
        EXPECT_LT(events.front().text.size(), final.size());
    }
}

// The sample content's voice clips: English is recognised, Chinese read from its transcript.
TEST_F(SphinxRecognitionTest, SampleVoiceClipsAreHeard) {
    auto english = Hear(test::SourcePath("samples/voices/cat-en.wav"), "en-US");
    ASSERT_GE(english.size(), 2u);
    EXPECT_EQ(english.back().kind, SpeechEvent::Kind::Completed);
    auto words = Words(english[english.size() - 2].text);
    for (const char* key : {"cat", "mat"})
        EXPECT_NE(std::find(words.begin(), words.end(), key), words.end()) << key;

    auto chinese = Hear(test::SourcePath("samples/voices/school-zh.wav"), "zh-CN");
    ASSERT_EQ(chinese.size(), 7u);  // one more character at a time, then the end
    EXPECT_EQ(chinese[0].text, "小");
    EXPECT_EQ(chinese[5].text, "小明去上学。");
    EXPECT_EQ(chinese[6].kind, SpeechEvent::Kind::Completed);
}

// Word accuracy (1 - word edit distance / words) over everyday children's phrases: the whole
// path (file, microphone rate, resampling, voice detector, decoder) has to be in order for it.
TEST_F(SphinxRecognitionTest, WordAccuracyOverTenPhrases) {
    const char* phrases[] = {
        "the cat sat on the mat",       "hello my name is tom",
        "the little bird can fly",      "i like to read books",
        "the dog is in the garden",     "we go to school every day",
        "look at the big red apple",    "the sun is very hot today",
        "my mother makes good food",    "can you see the yellow fish",
    };
    size_t words = 0, errors = 0;
    for (const char* phrase : phrases) {
        auto events = Recognise(phrase);
        std::string heard;
        for (const SpeechEvent& e : events)
            if (e.kind == SpeechEvent::Kind::Partial) heard = e.text;
        auto want = Words(phrase), got = Words(heard);
        // Levenshtein distance over words.
        std::vector<size_t> row(got.size() + 1);
        for (size_t j = 0; j <= got.size(); ++j) row[j] = j;
        for (size_t i = 1; i <= want.size(); ++i) {
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= got.size(); ++j) {
                size_t up = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                                   diagonal + (want[i - 1] == got[j - 1] ? 0 : 1)});
                diagonal = up;
            }
        }
        words += want.size();
        errors += row[got.size()];
        std::printf("  \"%s\" -> \"%s\"\n", phrase, heard.c_str());
    }
    const double accuracy = 1.0 - static_cast<double>(errors) / static_cast<double>(words);
    std::printf("  word accuracy %.2f over %zu words\n", accuracy, words);
    RecordProperty("word_accuracy", std::to_string(accuracy));
    EXPECT_GE(accuracy, 0.6);
}

}  // namespace
}  // namespace wl
