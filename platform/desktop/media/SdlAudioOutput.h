#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/media/AudioMixer.h"
#include "platform/engine/media/AudioSource.h"

namespace wl {

// The speaker: audio sources' cues and video tracks go into a mixer that an SDL audio device
// drains. Without a device (headless) the mixer still runs when asked, so what would be heard
// can be checked.
class SdlAudioOutput {
public:
    explicit SdlAudioOutput(ClipDecoder::AudioFormat format = {});
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the default playback device.
    bool OpenDevice(std::string& error);
    bool hasDevice() const { return device_ != 0; }
    // Silences the device (app in the background) without losing places.
    void SetPaused(bool paused);

    // Becomes AudioSource's output; the previous hook comes back on Uninstall.
    void Install();
    void Uninstall();
    void HandleCue(const AudioSource::Cue& cue);

    AudioMixer& mixer() { return mixer_; }

private:
    AudioMixer::Samples SamplesOf(const std::shared_ptr<AudioClip>& clip);
    AudioMixer mixer_;
    unsigned device_ = 0;
    bool installed_ = false;
    struct Cached {
        std::weak_ptr<AudioClip> clip;  // an address reused by another clip is no hit
        AudioMixer::Samples samples;
    };
    std::map<const AudioClip*, Cached> cache_;
};

}  // namespace wl
