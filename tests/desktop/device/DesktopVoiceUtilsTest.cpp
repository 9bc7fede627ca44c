/*
 * Runs the recogniser over virtual microphone time and checks which events reach a recording
 * listener, and when. The fixture registers the Java classes with its own microphone and script,
 * makes the recogniser by class name and hands it the listener. A test then queues answers or sets
 * a WAV source, starts a turn and advances the microphone frame by frame. Events arrive on another
 * thread, so a test waits for them with WaitFor, or sleeps a moment in real time before it checks
 * that nothing came.
 */
#include "platform/desktop/device/DesktopVoiceUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/VoiceScript.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/VoiceListenerRecorder.h"
#include "tests/support/WavFile.h"

namespace wl {
namespace {

using Kind = SpeechEvent::Kind;
using Events = std::vector<SpeechEvent>;
using namespace std::chrono_literals;

// The recogniser as the app reaches it: by class name through the bridge, with a listener.
class DesktopVoiceUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopJavaClasses::Context context;
        context.microphone = &mic_;
        context.voiceScript = &script_;
        DesktopJavaClasses::Register(bridge_, context);
        voice_ = bridge_.New(DesktopVoiceUtils::kClass);
        voice_->Call("Init", listener_);
    }
    // Ends a turn that a test left running while the microphone, script and listener still exist;
    // the members are destroyed only after TearDown.
    void TearDown() override { voice_->Call("destroyRecognizer"); }

    // Frames of virtual time, as the app's loop advances the microphone.
    void Frames(double seconds) {
        // Rounding gives whole frames even where the product falls just short of one: 0.55 s is 33
        // frames, 0.1 s is 6.
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
            mic_.Advance(1.0 / 60);
    }
    void Say(SpeechEvent e, double delay) { script_.Queue(std::move(e), delay, mic_.clock()); }

    test::TempDir dir_;
    DesktopMicrophone mic_;
    VoiceScript script_;
    DesktopJavaBridge bridge_;
    std::shared_ptr<JavaObject> voice_;
    std::shared_ptr<test::VoiceListenerRecorder> listener_ =
        std::make_shared<test::VoiceListenerRecorder>();
    test::LogCapture log_;
};

TEST_F(DesktopVoiceUtilsTest, ScriptedAnswersArriveOnTimeOnTheRecognisersThreadInEitherLanguage) {
    for (const char* language : {"en-US", "zh-CN"}) {
        SCOPED_TRACE(language);
        listener_ = std::make_shared<test::VoiceListenerRecorder>();
        voice_->Call("Init", listener_);
        // The first answer is due 0.5 s into the turn and the others later: after 0.5 s exactly
        // one has arrived, after 1.5 s all three.
        Say({Kind::Partial, "小"}, 0.5);
        Say({Kind::Partial, "小明"}, 0.5);
        Say({Kind::Completed, {}}, 0.5);
        Frames(2);  // no turn yet: the answers wait
        voice_->Call("startRecognizer", language);
        Frames(0.4);
        // Virtual time stands still here; the real pause lets an answer sent too early reach the
        // listener and be noticed.
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(listener_->Events().empty());
        Frames(0.1);
        ASSERT_TRUE(listener_->WaitFor(1));
        EXPECT_EQ(listener_->Events(), (Events{{Kind::Partial, "小"}}));
        Frames(1.0);
        ASSERT_TRUE(listener_->WaitFor(3));
        EXPECT_EQ(listener_->Events(), (Events{{Kind::Partial, "小"},
                                               {Kind::Partial, "小明"},
                                               {Kind::Completed, {}}}));
        auto threads = listener_->Threads();
        // The listener is called off the test's thread, and by one thread for the whole turn.
        EXPECT_NE(threads[0], std::this_thread::get_id());
        EXPECT_EQ(threads[0], threads[1]);
        EXPECT_EQ(threads[1], threads[2]);
        voice_->Call("destroyRecognizer");
    }
}

TEST_F(DesktopVoiceUtilsTest, DestroyEndsTheTurnAndItsAnswersWaitForTheNext) {
    // The error needs 1.0 s of a turn, and the first turn ends after 0.5 s. It stays queued
    // through the idle second that follows, and the next turn gets a full 1.0 s to deliver it.
    Say({Kind::Error, {}}, 1.0);
    voice_->Call("startRecognizer", "en-US");
    Frames(0.5);
    voice_->Call("destroyRecognizer");
    Frames(1.0);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(listener_->Events().empty());
    voice_->Call("startRecognizer", "en-US");
    Frames(1.0);
    ASSERT_TRUE(listener_->WaitFor(1));
    EXPECT_EQ(listener_->Events(), (Events{{Kind::Error, {}}}));
}

TEST_F(DesktopVoiceUtilsTest, ChineseReadsTheTranscriptBesideTheWavOverItsLength) {
    // 44100 samples at 44100 Hz make one second of silence, so the words can only come from
    // nihao.txt. Its two characters are spread over that second: after 0.55 s the first is out,
    // after 1.05 s both and the completion. The line break at the end of the text is not
    // recognised as a character.
    test::WriteWav(dir_ / "nihao.wav", std::vector<float>(44100, 0.f), 44100);
    test::TempDir::Put(dir_ / "nihao.txt", "你好\n");
    ASSERT_TRUE(mic_.SetSource(MicrophoneSource::Wav(dir_ / "nihao.wav")));
    const Events whole = {{Kind::Partial, "你"}, {Kind::Partial, "你好"}, {Kind::Completed, {}}};
    for (int turn = 0; turn < 2; ++turn) {
        listener_ = std::make_shared<test::VoiceListenerRecorder>();
        voice_->Call("Init", listener_);
        Frames(0.3);  // between turns nobody speaks
        voice_->Call("startRecognizer", "zh-CN");
        Frames(0.55);
        ASSERT_TRUE(listener_->WaitFor(1));
        EXPECT_EQ(listener_->Events(), Events{whole[0]});
        Frames(0.5);
        ASSERT_TRUE(listener_->WaitFor(3));
        EXPECT_EQ(listener_->Events(), whole);
    }
    // The log covers both turns, yet the note about the missing model may appear only once.
    int told = 0;
    for (auto& [level, line] : log_.Lines())
        told += line.starts_with("[VoiceUtils] zh-CN has no speech model on the desktop");
    EXPECT_EQ(told, 1);
}

TEST_F(DesktopVoiceUtilsTest, WithoutATranscriptOrASourceNothingIsRecognised) {
    // The WAV lasts 0.1 s, so the second of frames below runs well past its end.
    test::WriteWav(dir_ / "plain.wav", std::vector<float>(4410, 0.f), 44100);
    ASSERT_TRUE(mic_.SetSource(MicrophoneSource::Wav(dir_ / "plain.wav")));
    voice_->Call("startRecognizer", "zh-CN");
    Frames(1);
    ASSERT_TRUE(mic_.SetSource(MicrophoneSource::None()));
    voice_->Call("startRecognizer", "en-US");
    Frames(12);  // longer than the English recogniser waits for speech that it can hear
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(listener_->Events().empty());
    bool warned = false;
    for (auto& [level, line] : log_.Lines())
        warned |= line == "[VoiceUtils] no transcript " + dir_ / "plain.txt" +
                              ": nothing is recognised";
    EXPECT_TRUE(warned);
}

TEST_F(DesktopVoiceUtilsTest, ALanguageWithoutARecogniserFails) {
    voice_->Call("startRecognizer", "fr-FR");
    // No frames are run before this: the failure reaches the listener without the microphone's
    // clock moving.
    ASSERT_TRUE(listener_->WaitFor(1));
    EXPECT_EQ(listener_->Events(), (Events{{Kind::Error, {}}}));
    EXPECT_EQ(log_.Lines().back().second, "[VoiceUtils] no recogniser for language \"fr-FR\"");
}

TEST_F(DesktopVoiceUtilsTest, ConstructorArgumentsAreRefused) {
    // New still returns an object here, but one that lacks the method; the methods are looked up
    // by name and argument kinds.
    auto made = bridge_.New(DesktopVoiceUtils::kClass, "extra");
    EXPECT_FALSE(made->HasMethod("startRecognizer", {JavaValue::Kind::Text}));
    EXPECT_TRUE(voice_->HasMethod("startRecognizer", {JavaValue::Kind::Text}));
    EXPECT_TRUE(voice_->HasMethod("Init", {JavaValue::Kind::Object}));
    EXPECT_TRUE(voice_->HasMethod("destroyRecognizer", {}));
}

}  // namespace
}  // namespace wl
