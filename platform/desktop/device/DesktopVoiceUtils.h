#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/JavaObject.h"

namespace wl {

class DesktopJavaBridge;
class DesktopMicrophone;
class MicrophoneTap;
class SpeechDecoder;
class SphinxDecoder;
class VoiceScript;
struct SpeechEvent;

// "com.rararo.voice.VoiceUtils" on the desktop. "Init"(listener) takes a
// "com.rararo.voice.VoiceListener"; each "startRecognizer"(language) starts a turn that hears
// the microphone from then on and calls the listener from a thread of its own: "onResult"(text)
// with all text so far, then "onResultCompleted"() or "onError"(). "destroyRecognizer"() ends
// the turn. Scripted answers (VoiceScript) come first; otherwise "en-US" is PocketSphinx on
// the microphone and "zh-CN", which has no model here, reads out the transcript beside the
// microphone's WAV file over the file's length.
class DesktopVoiceUtils : public JavaObject {
public:
    static constexpr const char* kClass = "com.rararo.voice.VoiceUtils";
    static constexpr const char* kListener = "com.rararo.voice.VoiceListener";

    // Either may be null: no microphone hears nothing, no script answers nothing.
    static void Register(DesktopJavaBridge& bridge, DesktopMicrophone* microphone,
                         VoiceScript* script);

    DesktopVoiceUtils(DesktopMicrophone* microphone, VoiceScript* script);
    ~DesktopVoiceUtils() override;

    void Init(const std::shared_ptr<JavaObject>& listener);
    void StartRecognizer(const std::string& language);
    void DestroyRecognizer();

private:
    struct Turn {
        std::string language;
        std::shared_ptr<MicrophoneTap> tap;
        std::unique_ptr<SpeechDecoder> transcript;  // zh-CN
        bool sphinx = false;                        // en-US with something to hear
        bool failed = false;                        // a language without a recogniser
        std::atomic<bool> stop{false};
        std::thread thread;
    };
    void Run(Turn& turn);
    bool Tell(const SpeechEvent& event);
    void EndTurn();

    DesktopMicrophone* microphone_;
    VoiceScript* script_;
    std::mutex listenerMutex_;
    std::shared_ptr<JavaObject> listener_;
    std::shared_ptr<Turn> turn_;  // its thread holds it too
    std::unique_ptr<SphinxDecoder> sphinx_;  // used by one turn's thread at a time
    bool toldTranscript_ = false;
};

}  // namespace wl
