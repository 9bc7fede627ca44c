/*
 * Runs speech and microphone commands against a real DesktopMicrophone and VoiceScript and checks
 * what state they leave. Run advances both the microphone and the engine clock; Due then asks the
 * voice script which answers a turn would have heard by a given time. Both objects are fixture
 * members, so what one script queued or switched is still there after it ends.
 */
#include "platform/desktop/script/SpeechScriptCommands.h"

#include <gtest/gtest.h>

#include "platform/desktop/device/VoiceScript.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/desktop/script/StandardScriptCommands.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

namespace wl {
namespace {

using Kind = SpeechEvent::Kind;

// The runner's frames advance the microphone as the app's do.
class SpeechScriptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Engine::Instance().scenes().Activate("Here", nlohmann::json::array());
        // 441 samples at 44100 a second make a 10 ms file, enough for a source that is only
        // selected here.
        test::WriteWav(dir_ / "line.wav", std::vector<float>(441, 0.5f), 44100);
    }
    void TearDown() override { Engine::Instance().Reset(); }
    int Run(const std::string& script) {
        ScriptRunner runner(Engine::Instance(), [this] {
            mic_.Advance(1.0 / 60);
            Engine::Instance().Tick(1.f / 60.f);
            return true;
        });
        StandardScriptCommands::Install(runner);
        // The devices are passed as getters, and the temporary directory is the base for the file
        // names in mic commands.
        SpeechScriptCommands::Install(runner, {[this] { return &mic_; }, [this] { return &voice_; }},
                                      dir_.Path());
        testing::internal::CaptureStderr();
        int status = runner.Run(script, "t.wls");
        err_ = testing::internal::GetCapturedStderr();
        return status;
    }
    // The answers due by `clock` in a turn starting at `start`.
    std::vector<SpeechEvent> Due(double start, double clock) {
        std::vector<SpeechEvent> out;
        double last = start;
        voice_.TakeDue(clock, start, last, out);
        return out;
    }
    test::TempDir dir_;
    DesktopMicrophone mic_;
    VoiceScript voice_;
    std::string err_;
};

TEST_F(SpeechScriptCommandsTest, AnswersAreQueuedWithTheirDelaysFromTheCommand) {
    // The first answer is due at 1 + 0.5 = 1.5 s. The second has no delay of its own but waits
    // behind the first, so both arrive together at 1.5 and neither at 1.49.
    ASSERT_EQ(Run("wait 1\nspeech \"小明\" 0.5\nspeech \"小明去\"\nspeech-end 2\n"), 0) << err_;
    // Queued at 1 s; a turn that started at 0.5 s hears them from 1 s on.
    EXPECT_TRUE(Due(0.5, 1.49).empty());
    EXPECT_EQ(Due(0.5, 1.5), (std::vector<SpeechEvent>{{Kind::Partial, "小明"},
                                                       {Kind::Partial, "小明去"}}));
    EXPECT_TRUE(Due(1.5, 3.49).empty());
    // For a turn that starts at 1.5 s, after the command, the 2 s count from the turn's start: 1.5
    // + 2 = 3.5.
    EXPECT_EQ(Due(1.5, 3.5), (std::vector<SpeechEvent>{{Kind::Completed, {}}}));
    ASSERT_EQ(Run("speech-error\n"), 0) << err_;
    EXPECT_EQ(Due(0, 5), (std::vector<SpeechEvent>{{Kind::Error, {}}}));
}

TEST_F(SpeechScriptCommandsTest, MicSwitchesTheSource) {
    // The script gives a bare name; the source must hold the full path in the temporary directory.
    ASSERT_EQ(Run("mic line.wav\n"), 0) << err_;
    EXPECT_EQ(mic_.source().kind, MicrophoneSource::Kind::Wav);
    EXPECT_EQ(mic_.source().wav, dir_ / "line.wav");
    ASSERT_EQ(Run("mic none\n"), 0) << err_;
    EXPECT_EQ(mic_.source().kind, MicrophoneSource::Kind::None);
}

TEST_F(SpeechScriptCommandsTest, BadArgumentsFailTheLine) {
    // A negative delay is a number but out of range, unlike \"soon\". A missing .wav and a file of
    // another type fail with different messages.
    struct Case {
        const char* script;
        const char* stderrPart;
    } cases[] = {
        {"speech\n", "wrong number of arguments"},
        {"speech \"a\" soon\n", "'soon' is not a number"},
        {"speech \"a\" -1\n", "'-1' is out of range"},
        {"speech-end 1 2\n", "wrong number of arguments"},
        {"mic missing.wav\n", "t.wls:1: mic missing.wav: microphone \"missing.wav\": no such file"},
        {"mic song.mp3\n", "not none, device or a .wav file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(err_.find(c.stderrPart), std::string::npos) << c.script << " -> " << err_;
    }
    // Two of the lines had a valid text before their bad delay; nothing of them may have been
    // queued.
    EXPECT_TRUE(voice_.Empty());
}

}  // namespace
}  // namespace wl
