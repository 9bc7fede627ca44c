/*
 * Turns audio sources' cues into calls on a mixer, which SDL drains from its own audio thread once
 * a device is open. Install puts HandleCue behind the global cue hook, and SamplesOf supplies each
 * played clip at the mixer's rate and channel count. Clips with a file or bytes are converted once
 * and cached; the others are converted again at every cue. The cache has no lock, so cues must
 * come from one thread at a time.
 */
#include "platform/desktop/media/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/desktop/media/WavSamples.h"
#include "platform/engine/core/Log.h"

namespace wl {

SdlAudioOutput::SdlAudioOutput(ClipDecoder::AudioFormat format) : mixer_(format) {}

SdlAudioOutput::~SdlAudioOutput() {
    Uninstall();
    // Closing the device ends the callback, which uses mixer_ through a bare pointer, so it has to
    // happen before the members are destroyed.
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioOutput::OpenDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = mixer_.format().rate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(mixer_.format().channels);
    want.samples = 1024;
    want.userdata = &mixer_;
    want.callback = [](void* user, Uint8* stream, int len) {
        auto* mixer = static_cast<AudioMixer*>(user);
        // len counts bytes: 8192 bytes of stereo float are 8192 / 4 / 2 = 1024 frames.
        auto frames = static_cast<size_t>(len) / sizeof(float) /
                      static_cast<size_t>(mixer->format().channels);
        mixer->Mix(reinterpret_cast<float*>(stream), frames);
    };
    // With no allowed changes, SDL converts to whatever the hardware wants, and the callback keeps
    // seeing the mixer's own rate and layout.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        error = std::string("audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; without this the callback would not run.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioOutput::Install() {
    // The hook captures a bare this, so it must not outlive the object; the destructor calls
    // Uninstall first.
    AudioSource::outputHook = [this](const AudioSource::Cue& cue) { HandleCue(cue); };
    installed_ = true;
}

void SdlAudioOutput::Uninstall() {
    if (!installed_) return;
    AudioSource::outputHook = nullptr;
    installed_ = false;
}

AudioMixer::Samples SdlAudioOutput::SamplesOf(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return nullptr;
    if (clip->file.empty() && !clip->bytes) {
        // Made at run time (recordings): read afresh, their samples change.
        std::vector<float> data(static_cast<size_t>(clip->samples * clip->channels));
        if (!clip->GetData(data, 0)) return nullptr;
        return std::make_shared<std::vector<float>>(WavSamples::Convert(
            data, clip->frequency, clip->channels, mixer_.format().rate, mixer_.format().channels));
    }
    auto it = cache_.find(clip.get());
    // lock() gives null for a destroyed clip, so an outdated entry fails the comparison and is
    // overwritten below.
    if (it != cache_.end() && it->second.clip.lock() == clip) return it->second.samples;
    auto loaded = WavSamples::Load(*clip, mixer_.format().rate, mixer_.format().channels);
    if (!loaded) Log::Warning("Sound not played: {0}", loaded.error());
    // A failed file is remembered as silence, so it is not read again at every cue.
    auto samples = std::make_shared<std::vector<float>>(loaded ? std::move(loaded).value()
                                                               : std::vector<float>());
    cache_[clip.get()] = {clip, samples};
    return samples;
}

void SdlAudioOutput::HandleCue(const AudioSource::Cue& cue) {
    using Kind = AudioSource::Cue::Kind;
    switch (cue.kind) {
        case Kind::Play:
            // Looping and the start position are read from the source at the time of the cue; a
            // cue without a source counts as not looping and starts at 0.
            mixer_.Play(cue.source, SamplesOf(cue.clip), cue.volume, cue.source && cue.source->loop,
                        cue.source ? cue.source->time() : 0);
            break;
        case Kind::OneShot:
            mixer_.PlayOneShot(cue.source, SamplesOf(cue.clip), cue.volume);
            break;
        case Kind::Stop:
            mixer_.Stop(cue.source);
            break;
        case Kind::Pause:
            mixer_.SetPaused(cue.source, true);
            break;
        case Kind::UnPause:
            mixer_.SetPaused(cue.source, false);
            break;
    }
}

}  // namespace wl
