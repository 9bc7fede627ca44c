#pragma once
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace wl {

class AudioClip;
class JavaObject;
class Microphone;

// The dialogue panel's speech capture. Recogniser mode (bASRValid): the voice recogniser
// plug-in listens and reports text and the end of speech. Microphone mode: the component
// records the microphone and judges speech by loudness; 2 s of quiet after speech, or a
// time-out, ends the turn.
class AudioVisualization : public Component {
    WL_COMPONENT(AudioVisualization, Component)
public:
    std::shared_ptr<AudioClip> micClip;
    std::string device;
    bool bMicSpeaking = false;
    float VOLUME_THRESHOLD = 0.04f;
    float MAX_VOLUME = 0.2f;
    int timeout = 15;
    bool bCheck = false;
    std::shared_ptr<JavaObject> javaclass;  // the recogniser plug-in

    // Every loudness reading in microphone mode, normalised.
    Event<float> onAudioVolumeEvent;
    // Shared by every capture component: the child's speech ended (or recognition failed, or
    // the turn timed out), and the recogniser's text so far.
    static Event<> onAudioEndEvent;
    static Event<std::string> onAudioAsrEvent;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartRecording();
    void StopRecording();
    void StartCheck();
    void StopCheck();
    void isMicFinished();
    void Timeout();
    // The current peak; raises the volume event in microphone mode.
    float GetVolume();

    // The shared events without subscribers, as a new process has them.
    static void ResetClassState();

    static constexpr const char* kVoiceUtils = "com.rararo.voice.VoiceUtils";
    static constexpr int kRecordSeconds = 500;
    static constexpr int kFrequency = 44100;
    // The recognition language of the language setting.
    static const char* RecognizerLanguage();

    static void Register(class Registry& r);

private:
    static Microphone* Mic();
    bool MicRecording() const;
};

}  // namespace wl
