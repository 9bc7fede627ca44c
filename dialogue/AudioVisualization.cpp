/*
 * Captures speech for a dialogue turn, with Global::bASRValid read at each call to choose the
 * path. With the recogniser, recording calls are forwarded to the Java object made in Start and
 * the loudness code stands idle. With the microphone, StartRecording fills micClip, StartCheck
 * opens a turn, and Update measures loudness and schedules or cancels isMicFinished; that method
 * or Timeout then raises onAudioEndEvent. Start has to run first, since it makes the Java object
 * or picks the device.
 */
#include "dialogue/AudioVisualization.h"

#include <algorithm>
#include <vector>

#include "dialogue/HWVoiceListener.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/services/JavaBridge.h"
#include "platform/services/Microphone.h"
#include "platform/services/Permissions.h"
#include "platform/services/Services.h"
#include "shell/Global.h"

namespace wl {

// Being static, these keep their subscribers when a component goes away, until ResetClassState
// clears them.
Event<> AudioVisualization::onAudioEndEvent;
Event<std::string> AudioVisualization::onAudioAsrEvent;

void AudioVisualization::ResetClassState() {
    onAudioEndEvent.Clear();
    onAudioAsrEvent.Clear();
}

const char* AudioVisualization::RecognizerLanguage() {
    return Global::language == Language::EN ? "en-US" : "zh-CN";
}

Microphone* AudioVisualization::Mic() { return Services::microphone; }

// False without a microphone service or a device, so callers may use Mic() once this holds.
bool AudioVisualization::MicRecording() const {
    return Mic() && !device.empty() && Mic()->IsRecording(device);
}

void AudioVisualization::Start() {
    // Asked for, not awaited: a refusal shows only as silence.
    if (Permissions* p = Services::permissions; p && !p->HasPermission(Permissions::kRecordAudio))
        p->RequestUserPermission(Permissions::kRecordAudio);
    if (Global::bASRValid) {
        if (!Services::java) return;
        javaclass = Services::java->New(kVoiceUtils);
        javaclass->Call("Init", std::make_shared<HWVoiceListener>(engine().tasks()));
        return;
    }
    const std::vector<std::string> devices = Mic() ? Mic()->Devices() : std::vector<std::string>{};
    // With no microphone the name stays empty, which the methods below take as nothing to record.
    if (!devices.empty()) device = devices.front();
    bMicSpeaking = false;
    bCheck = false;
}

void AudioVisualization::StartRecording() {
    Log::Info("AudioVisualization::StartRecording");
    if (Global::bASRValid) {
        if (javaclass) javaclass->Call("startRecognizer", RecognizerLanguage());
        return;
    }
    if (device.empty() || !Mic()) return;
    Log::Info("AudioVisualization::StartRecording2");
    micClip = Mic()->Start(device, true, kRecordSeconds, kFrequency);
}

void AudioVisualization::StopRecording() {
    Log::Info("AudioVisualization::StopRecording");
    if (Global::bASRValid) {
        if (javaclass) javaclass->Call("destroyRecognizer");
        return;
    }
    if (device.empty()) return;
    if (MicRecording()) {
        Log::Info("AudioVisualization::StopRecording2");
        Mic()->End(device);
    }
    micClip.reset();
}

void AudioVisualization::StartCheck() {
    Log::Info("AudioVisualization::StartCheck");
    // Drops calls still pending from an earlier turn, so an old time-out cannot end the new one.
    CancelInvoke();
    if (Global::bASRValid) return;
    // Without a device no speech can be judged, so the turn ends after 5 s instead of the usual
    // timeout.
    if (device.empty()) {
        Invoke("Timeout", 5);
        return;
    }
    bMicSpeaking = false;
    bCheck = true;
    Invoke("Timeout", static_cast<float>(timeout));
}

void AudioVisualization::StopCheck() {
    Log::Info("AudioVisualization::StopCheck");
    // Stops only the loudness checks in Update; calls already scheduled stay pending.
    if (!Global::bASRValid) bCheck = false;
}

void AudioVisualization::Update() {
    if (Global::bASRValid || device.empty() || !micClip || !MicRecording() || !bCheck) return;
    // The countdown starts only on the change from loud to quiet. With the threshold at 0.04,
    // peaks of 0.06, 0.02 and 0.01 start one 2 s wait, at the second; a later 0.05 cancels it.
    if (GetVolume() >= VOLUME_THRESHOLD) {
        bMicSpeaking = true;
        CancelInvoke("isMicFinished");
    } else if (bMicSpeaking) {
        bMicSpeaking = false;
        Invoke("isMicFinished", 2);
    }
}

float AudioVisualization::GetVolume() {
    if (Global::bASRValid || device.empty()) return 0;
    float peak = 0;
    if (MicRecording() && micClip) {
        // Starts the 16-sample window 15 behind the recording position: 1000 gives 985. A position
        // of 10 gives -5, so the reading is 0 and no volume event is raised.
        const int offset = Mic()->GetPosition(device) - 15;
        if (offset < 0) {
            Log::Info("AudioVisualization:GetVolume(offset < 0)");
            return 0;
        }
        std::vector<float> samples(16);
        micClip->GetData(samples, offset);
        for (float s : samples) peak = std::max(peak, s);
    }
    // With the defaults a peak of 0.1 is raised as 0.5 and one of 0.03 as 0. The return value
    // stays the raw peak, which Update compares with the threshold.
    if (onAudioVolumeEvent.HasSubscribers())
        onAudioVolumeEvent.Raise(peak >= VOLUME_THRESHOLD ? peak / MAX_VOLUME : 0);
    return peak;
}

void AudioVisualization::isMicFinished() {
    Log::Info("AudioVisualization::isMicFinished");
    if (Global::bASRValid || bMicSpeaking) return;
    // Removes the pending Timeout as well, so it cannot end the same turn again.
    CancelInvoke();
    StopCheck();
    onAudioEndEvent.Raise();
    Log::Info("AudioVisualization::Check:onAudioEndEvent");
}

void AudioVisualization::Timeout() {
    Log::Info("AudioVisualization::Timeout");
    if (Global::bASRValid) return;
    // Ends the turn whether or not speech was heard; a waiting isMicFinished is dropped first so
    // that it does not raise the event again.
    CancelInvoke();
    onAudioEndEvent.Raise();
}

void AudioVisualization::OnDestroy() {
    if (Global::bASRValid) {
        if (javaclass) javaclass->Call("destroyRecognizer");
        javaclass.reset();
        return;
    }
    StopRecording();
    bMicSpeaking = false;
    bCheck = false;
}

void AudioVisualization::Register(Registry& r) {
    // Invoke and CancelInvoke use the names isMicFinished and Timeout as strings, so keep them
    // matching when renaming.
    r.Class<AudioVisualization>()
        .Field("VOLUME_THRESHOLD", &AudioVisualization::VOLUME_THRESHOLD)
        .Field("MAX_VOLUME", &AudioVisualization::MAX_VOLUME)
        .Field("timeout", &AudioVisualization::timeout)
        .Op("StartRecording", &AudioVisualization::StartRecording)
        .Op("StopRecording", &AudioVisualization::StopRecording)
        .Op("StartCheck", &AudioVisualization::StartCheck)
        .Op("StopCheck", &AudioVisualization::StopCheck)
        .Op("isMicFinished", &AudioVisualization::isMicFinished)
        .Op("Timeout", &AudioVisualization::Timeout);
}

}  // namespace wl
