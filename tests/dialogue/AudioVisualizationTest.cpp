/*
 * Drives one AudioVisualization component through its two ways of listening: a recogniser reached
 * over the Java bridge, or the microphone's own loudness. Create picks the way and puts the
 * component in a new scene; Hear, called before it, supplies the sound. Step then moves the
 * microphone and the engine together, while the fixture collects volumes, the times of end events
 * and the recogniser's calls. The end and answer events are static, so each subscription has to be
 * undone.
 */
#include "dialogue/AudioVisualization.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "dialogue/HWVoiceListener.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/engine/core/TaskQueue.h"
#include "tests/support/PanelSceneTest.h"
#include "tests/support/WavFile.h"

namespace wl::test {
namespace {

// Takes the voice recogniser's place on the bridge and writes down what the app calls.
class RecogniserRecorder : public JavaObject {
public:
    RecogniserRecorder() : JavaObject(AudioVisualization::kVoiceUtils) {
        Bind<std::shared_ptr<JavaObject>>("Init", [this](const std::shared_ptr<JavaObject>& l) {
            calls.push_back("Init");
            // Kept so that a test can call back into the app as the plug-in would.
            listener = l;
        });
        Bind<std::string>("startRecognizer",
                          [this](const std::string& lang) { calls.push_back("start " + lang); });
        Bind<>("destroyRecognizer", [this] { calls.push_back("destroy"); });
    }
    std::vector<std::string> calls;
    std::shared_ptr<JavaObject> listener;
};

// One capture component in a scene of its own, on a microphone that hears a WAV file the test
// writes, and the bridge with a recorder for the recogniser. Frames advance the microphone as
// the app's loop does.
class AudioVisualizationTest : public PanelSceneTest {
protected:
    void SetUp() override {
        PanelSceneTest::SetUp();
        bridge.RegisterClass(AudioVisualization::kVoiceUtils,
                             [this](const std::vector<JavaValue>& args) -> std::shared_ptr<JavaObject> {
                                 // The recorder is made only for a constructor call without
                                 // arguments; anything else gets null.
                                 if (!args.empty()) return nullptr;
                                 recogniser = std::make_shared<RecogniserRecorder>();
                                 return recogniser;
                             });
        Services::java = &bridge;
        // Stores the time of each end event, so tests can check both how many came and when.
        endSub = AudioVisualization::onAudioEndEvent.Subscribe([this] { ends.push_back(Now()); });
    }
    void TearDown() override {
        AudioVisualization::onAudioEndEvent.Unsubscribe(endSub);
        // The scene goes while the bridge and the microphone are still registered, since its
        // components may use them as they end.
        Engine::Instance().Reset();
        Services::java = nullptr;
        Services::microphone = nullptr;
        PanelSceneTest::TearDown();
    }
    // Loud (the level) and quiet stretches, in seconds, as the microphone's WAV file.
    void Hear(const std::vector<std::pair<double, float>>& stretches) {
        std::vector<float> samples;
        for (auto [seconds, level] : stretches)
            samples.insert(samples.end(), static_cast<size_t>(seconds * 44100), level);
        const std::string wav = dir / "heard.wav";
        WriteWav(wav, samples, 44100);
        mic = std::make_unique<DesktopMicrophone>(MicrophoneSource::Wav(wav));
        Services::microphone = mic.get();
    }
    void Create(bool recogniser) {
        // The parameter hides the member of the same name here. The flag is set before the
        // component exists, so the component starts in the chosen way.
        Global::bASRValid = recogniser;
        Engine::Instance().scenes().Activate("T", nlohmann::json::array());
        auto go = std::make_unique<GameObject>("capture");
        capture = go->AddComponent<AudioVisualization>();
        capture->onAudioVolumeEvent.Subscribe([this](float v) { volumes.push_back(v); });
        Engine::Instance().scene()->AddRoot(std::move(go));
        // This frame lets the component start up. The times in the tests count from its end.
        Step(1);
        start = Now();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (mic) mic->Advance(1.0 / 60);
            Engine::Instance().Tick(1.f / 60);
        }
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when s * 60 falls
    // just under a whole number.
    void StepSeconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    static double Now() { return Time::time(); }

    // Runs what it is given at once, on the calling thread.
    DesktopJavaBridge bridge{[](std::function<void()> run) { run(); }};
    std::shared_ptr<RecogniserRecorder> recogniser;
    std::unique_ptr<DesktopMicrophone> mic;
    AudioVisualization* capture = nullptr;
    std::vector<float> volumes;
    std::vector<double> ends;
    // Engine time at the end of Create; the end times are compared with it.
    double start = 0;
    int endSub = 0;
};

TEST_F(AudioVisualizationTest, RecogniserGetsTheLanguagesCodePerTurnAndIsReleased) {
    // Only language 1 gives English; 0 and 2 both give Chinese.
    struct Case {
        int language;
        const char* code;
    } cases[] = {{1, "en-US"}, {0, "zh-CN"}, {2, "zh-CN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Create(true);
        ASSERT_NE(recogniser, nullptr);
        EXPECT_EQ(recogniser->calls, (std::vector<std::string>{"Init"}));
        EXPECT_EQ(recogniser->listener->ClassName(), "com.rararo.voice.VoiceListener");
        // Changed after Create and before StartRecording, so the code must be read at each turn
        // and not when the component starts.
        Global::language = static_cast<Language>(c.language);
        capture->StartRecording();
        capture->StopRecording();
        EXPECT_EQ(recogniser->calls,
                  (std::vector<std::string>{"Init", std::string("start ") + c.code, "destroy"}));
        EXPECT_EQ(capture->GetVolume(), 0) << "no loudness in recogniser mode";
        // Holds on to this round's recorder, because the next Create puts a new one in the member.
        auto seen = recogniser;
        Engine::Instance().scenes().Activate("T", nlohmann::json::array());
        EXPECT_EQ(seen->calls.back(), "destroy") << "the panel's end releases it";
        EXPECT_TRUE(volumes.empty());
    }
    EXPECT_EQ(Exactly(log, "AudioVisualization::StartRecording"), 3);
}

TEST_F(AudioVisualizationTest, ListenerCallbacksReachTheMainThreadInTheirOrder) {
    std::vector<std::string> heard;
    const int asr = AudioVisualization::onAudioAsrEvent.Subscribe(
        [&](const std::string& t) { heard.push_back(t); });
    Create(true);
    const auto listener = recogniser->listener;
    // A thread of its own plays the plug-in. It is joined before heard is read, so an empty list
    // means the calls were put off and not merely late.
    std::thread plugin([&] {
        listener->Call("onResult", "小");
        listener->Call("onResult", "小明");
        listener->Call("onError");
    });
    plugin.join();
    EXPECT_TRUE(heard.empty()) << "nothing on the plug-in's thread";
    Step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"小", "小明"}));
    // An error ends the turn just as a completed result does below, where the count goes to 2.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(Exactly(log, "HWVoiceListener::onResult(小明)"), 1);
    EXPECT_EQ(Exactly(log, "AudioVisualization::HWVoiceListener::onError()"), 1);
    listener->Call("onResultCompleted");
    Step(1);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(Exactly(log, "AudioVisualization::HWVoiceListener::onResultCompleted()"), 1);

    // Nobody listening: written down and dropped.
    AudioVisualization::onAudioAsrEvent.Unsubscribe(asr);
    listener->Call("onResult", "大家");
    Step(1);
    EXPECT_EQ(Exactly(log, "HWVoiceListener::onResult(onAudioAsrEvent == null)"), 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AudioVisualizationTest, LoudnessIsThePeakOfTheLatestSamplesOverTheFullVolume) {
    Hear({{1, 0.1f}, {1, 0.03f}});
    Create(false);
    EXPECT_EQ(capture->device, "heard.wav");
    capture->StartRecording();
    EXPECT_EQ(Exactly(log, "AudioVisualization::StartRecording2"), 1);
    // Right at the start fewer than 16 samples are written: skipped, no event.
    EXPECT_EQ(capture->GetVolume(), 0);
    EXPECT_EQ(Exactly(log, "AudioVisualization:GetVolume(offset < 0)"), 1);
    EXPECT_TRUE(volumes.empty());
    capture->StartCheck();
    // 30 frames are half a second, inside the loud first stretch. A peak of 0.1 reads as 0.5, so a
    // peak of 0.2 is full volume.
    Step(30);
    ASSERT_FALSE(volumes.empty());
    EXPECT_NEAR(volumes.back(), 0.5f, 1e-5) << "a peak of 0.1";
    EXPECT_TRUE(capture->bMicSpeaking);
    // Now about 1.5 s in, in the 0.03 stretch. That would scale to 0.15, but the threshold turns
    // it into 0 and clears the speaking flag.
    StepSeconds(1);
    EXPECT_EQ(volumes.back(), 0) << "0.03 is below the threshold";
    EXPECT_FALSE(capture->bMicSpeaking);
    capture->StopRecording();
    EXPECT_EQ(Exactly(log, "AudioVisualization::StopRecording2"), 1);
    EXPECT_EQ(capture->micClip, nullptr);
    EXPECT_FALSE(mic->IsRecording(capture->device));
}

TEST_F(AudioVisualizationTest, SpeechThatComesBackWithinTwoSecondsKeepsTheTurnOpen) {
    // Speaking, 1.5 s of quiet, speaking again, then quiet.
    Hear({{1, 0.1f}, {1.5, 0}, {1, 0.1f}, {4, 0}});
    Create(false);
    capture->StartRecording();
    capture->StartCheck();
    StepSeconds(7);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - start, 3.5 + 2, 0.05) << "2 s after the second stretch";
    EXPECT_EQ(Exactly(log, "AudioVisualization::Check:onAudioEndEvent"), 1);
    EXPECT_EQ(Exactly(log, "AudioVisualization::isMicFinished"), 1);
    EXPECT_FALSE(capture->bCheck);
    EXPECT_FALSE(capture->IsInvoking("Timeout")) << "the time-out went with it";
}

TEST_F(AudioVisualizationTest, SilenceEndsTheTurnAtTheTimeOutAndNoMicrophoneAtFiveSeconds) {
    // With a microphone that hears only silence the turn lasts 15 s; without one it lasts 5.
    struct Case {
        bool microphone;
        double after;
    } cases[] = {{true, 15}, {false, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        ends.clear();
        mic.reset();
        Services::microphone = nullptr;
        if (c.microphone) Hear({{20, 0}});
        Create(false);
        capture->StartRecording();
        capture->StartCheck();
        // Stops 0.1 s short of the expected end; the next step goes 0.1 s beyond it, which
        // brackets the event.
        StepSeconds(c.after - 0.1);
        EXPECT_TRUE(ends.empty());
        StepSeconds(0.2);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_NEAR(ends[0] - start, c.after, 0.05);
        // Longer than either time-out, so one that repeated would add a second end.
        StepSeconds(16);
        EXPECT_EQ(ends.size(), 1u) << "once";
    }
    // One per case: both turns end through the time-out.
    EXPECT_EQ(Exactly(log, "AudioVisualization::Timeout"), 2);
}

}  // namespace
}  // namespace wl::test
