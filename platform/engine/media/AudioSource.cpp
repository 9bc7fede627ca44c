/*
 * Keeps the playback state of one main clip and a list of one-shot sounds, and reports changes as
 * cues through the shared outputHook. The play, pause and stop calls change the state first and
 * then send a cue, while Update moves the clock each frame and finds the end of the clip.
 * One-shots have no position, only the seconds they have left.
 */
#include "platform/engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Time.h"

namespace wl {

std::function<void(const AudioSource::Cue&)> AudioSource::outputHook;

void AudioSource::Tell(Cue::Kind kind, std::shared_ptr<AudioClip> c, float v) {
    if (outputHook) outputHook(Cue{kind, this, std::move(c), mute ? 0.f : v});
}

void AudioSource::Play() {
    if (!clip) return;
    // Play always starts over, as a second tap on a button restarts its sound.
    playing_ = true;
    paused_ = false;
    time_ = 0;
    Tell(Cue::Kind::Play, clip, volume);
}

void AudioSource::Stop() { Halt(true); }

void AudioSource::Halt(bool tell) {
    // Taken before the state is cleared, so halting an idle source sends no cue. When OnDestroy
    // follows OnDisable, the second call stays silent.
    bool was = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
    if (was && tell) Tell(Cue::Kind::Stop, clip, volume);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Tell(Cue::Kind::Pause, clip, volume);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    Tell(Cue::Kind::UnPause, clip, volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) return;
    // Only the time left is tracked, so isPlaying stays true until the shot has run out.
    oneShots_.push_back({shot, shot->length});
    Tell(Cue::Kind::OneShot, shot, volume * volumeScale);
}

void AudioSource::set_time(float t) {
    float len = clip ? clip->length : 0;
    time_ = std::clamp(t, 0.f, len);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Halt(true); }

void AudioSource::OnDestroy() { Halt(true); }

// A negative pitch counts as 0, so the clock can stand still but not run backwards.
float AudioSource::Step() const { return Time::deltaTime() * std::max(0.f, pitch); }

void AudioSource::Update() {
    const float step = Step();
    // Done before the early return below, so one-shots run down even when the main clip is paused
    // or absent.
    for (auto& s : oneShots_) s.left -= step;
    std::erase_if(oneShots_, [](const Shot& s) { return s.left <= 0; });
    if (!playing_ || paused_ || !clip) return;
    time_ += step;
    if (time_ < clip->length) return;
    if (loop && clip->length > 0) {
        // Keeps the overshoot so that loops don't drift: with a length of 2, a time of 2.2 becomes
        // 0.2. The length check above avoids a remainder by zero.
        time_ = std::fmod(time_, clip->length);
        return;
    }
    // The output ends the sound on its own; it only needs to forget the voice.
    playing_ = false;
    time_ = 0;
    Tell(Cue::Kind::Stop, clip, volume);
}

void AudioSource::Register(Registry& r) {
    r.Class<AudioSource>()
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("pitch", &AudioSource::pitch)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause);
}

}  // namespace wl
