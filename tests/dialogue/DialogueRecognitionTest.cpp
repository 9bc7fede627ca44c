// A spoken English line (espeak-ng's sample voice clip) heard through the microphone and
// recognised by PocketSphinx on the desktop's VoiceUtils colours the dialogue's line.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "dialogue/AudioVisualization.h"
#include "dialogue/DialogueSystem.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/media/DesktopMicrophone.h"
#include "platform/desktop/media/WavSamples.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/ColouredCharacters.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/PanelSceneTest.h"
#include "tests/support/WavFile.h"

namespace wl::test {
namespace {

class DialogueRecognitionTest : public PanelSceneTest {
protected:
    void SetUp() override {
        PanelSceneTest::SetUp();
        DesktopJavaClasses::Context context;
        context.microphone = &mic;
        DesktopJavaClasses::Register(bridge, context);
        Services::microphone = &mic;
        Services::java = &bridge;
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Services::java = nullptr;
        Services::microphone = nullptr;
        PanelSceneTest::TearDown();
    }
    // Frames paced to real time, so recognition keeps the pace it would have on a phone.
    void Frame() {
        mic.Advance(1.0 / 60);
        Engine::Instance().Tick(1.f / 60);
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }

    DesktopMicrophone mic;
    DesktopJavaBridge bridge;
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

// The clip as the child says it: at once, or after a pause while the line fades in.
TEST_F(DialogueRecognitionTest, EnglishSpeechColoursTheLineAsItIsRecognised) {
    const std::string line = "The cat sat on the mat.";
    const int letters = 17;
    auto clip = WavSamples::Load(SourcePath("samples/voices/cat-en.wav"), 44100, 1);
    ASSERT_TRUE(clip.ok()) << clip.error();
    struct Case {
        const char* name;
        double pause;  // seconds of quiet before the line
        int atLeast;   // letters coloured by recognition before the end
    } cases[] = {{"reading at once", 0, 1}, {"reading after the fade-in", 1.2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> said(static_cast<size_t>(c.pause * 44100), 0.f);
        said.insert(said.end(), clip.value().begin(), clip.value().end());
        const std::string wav = dir / (std::string(c.name) + ".wav");
        WriteWav(wav, said, 44100);
        ASSERT_TRUE(mic.SetSource(MicrophoneSource::Wav(wav)));

        std::vector<std::string> reports;
        int colouredAtEnd = -1;
        Text* text = nullptr;
        // Subscribed before the panel, so these run before the panel's own handlers.
        const int asr = AudioVisualization::onAudioAsrEvent.Subscribe(
            [&](const std::string& r) { reports.push_back(r); });
        const int end =
            AudioVisualization::onAudioEndEvent.Subscribe([&] { colouredAtEnd = ColouredCharacters(*text); });
        store->SetInt("LANGUAGE_KEY", 1);
        LoadWithPrefab("Panels/DialoguePanel");
        Frame();
        auto* panel = Find("Canvas/Dialogue Panel")->GetComponent<DialogueSystem>();
        text = panel->dialogureText.Get();
        ASSERT_NE(panel->audioVisual->javaclass, nullptr) << "the recogniser through the bridge";

        panel->ShowTalking(line, nullptr);
        int spoken = 0;
        panel->onSpeakOverEvent.Subscribe([&] { ++spoken; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (spoken == 0 && std::chrono::steady_clock::now() < deadline) Frame();
        AudioVisualization::onAudioAsrEvent.Unsubscribe(asr);
        AudioVisualization::onAudioEndEvent.Unsubscribe(end);

        ASSERT_EQ(spoken, 1) << "the recogniser ended the turn";
        ASSERT_GE(reports.size(), 2u);
        EXPECT_NE(reports.back().find("cat"), std::string::npos) << reports.back();
        EXPECT_NE(reports.back().find("mat"), std::string::npos) << reports.back();
        // Characters recognised during the text's fade-in are coloured only at the turn's end.
        EXPECT_GE(colouredAtEnd, c.atLeast);
        EXPECT_LE(colouredAtEnd, letters);
        std::printf("[ recognised ] %s: \"%s\", %d of %d letters coloured before the turn ended\n",
                    c.name, reports.back().c_str(), colouredAtEnd, letters);
        Engine::Instance().scenes().Activate("T", nlohmann::json::array());
    }
}

}  // namespace
}  // namespace wl::test
