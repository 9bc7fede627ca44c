/*
 * Keeps a list of voices, each a shared sample buffer or a video decoder with its own position,
 * and adds them together on demand. The control methods edit that list and Mix consumes it, all
 * under one mutex, so a change takes effect between two mixed blocks and not in the middle of one.
 */
#include "platform/desktop/media/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wl {

void AudioMixer::Play(Key key, Samples samples, float volume, bool loop, double startSeconds) {
    std::lock_guard lock(mutex_);
    // One-shots and a video track under the same key keep playing; only the key's ordinary sound
    // is replaced.
    std::erase_if(voices_, [&](const Voice& v) { return v.key == key && !v.oneShot && !v.video; });
    Voice v{key, false, std::move(samples)};
    // Positions count frames, not single floats: 1.5 s at 44100 Hz is frame 66150, whatever the
    // channel count.
    v.frame = std::llround(startSeconds * format_.rate);
    v.volume = volume;
    v.loop = loop;
    voices_.push_back(std::move(v));
}

void AudioMixer::PlayOneShot(Key key, Samples samples, float volume) {
    std::lock_guard lock(mutex_);
    Voice v{key, true, std::move(samples)};
    v.volume = volume;
    voices_.push_back(std::move(v));
}

void AudioMixer::Stop(Key key) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.key == key && !v.video; });
}

void AudioMixer::SetPaused(Key key, bool paused) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.key == key) v.paused = paused;
}

void AudioMixer::SetVolume(Key key, float volume) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.key == key && !v.oneShot) v.volume = volume;
}

void AudioMixer::AttachVideo(Key key, ClipDecoder* decoder, double seconds, float volume) {
    std::lock_guard lock(mutex_);
    // The old track goes before the new decoder is checked, so passing null or a silent clip
    // simply detaches.
    std::erase_if(voices_, [&](const Voice& v) { return v.key == key && v.video; });
    if (!decoder || !decoder->hasAudio()) return;
    Voice v{key, false, nullptr, decoder};
    v.frame = std::llround(seconds * format_.rate);
    v.volume = volume;
    voices_.push_back(std::move(v));
}

void AudioMixer::SeekVideo(Key key, double seconds) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.key == key && v.video) v.frame = std::llround(seconds * format_.rate);
}

// Mix holds the mutex while it reads decoders, so once this returns the audio thread no longer
// uses this key's decoder. Call it before the decoder is destroyed.
void AudioMixer::DetachVideo(Key key) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.key == key && v.video; });
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool AudioMixer::MixVoice(Voice& v, float* out, size_t frames) {
    const auto ch = static_cast<size_t>(format_.channels);
    if (v.video) {
        scratch_.resize(frames * ch);
        size_t got = v.video->ReadAudio(v.frame, scratch_.data(), frames);
        for (size_t i = 0; i < got * ch; ++i) out[i] += scratch_[i] * v.volume;
        v.frame += static_cast<int64_t>(got);
        // Not yet decoded is silence for now; only the end of the track ends the voice.
        if (got < frames && !v.video->audioComplete()) v.frame += static_cast<int64_t>(frames - got);
        return true;
    }
    const auto total = static_cast<int64_t>(v.samples ? v.samples->size() / ch : 0);
    // An empty sound leaves at once; going on would make the looping case divide by zero.
    if (total == 0) return false;
    size_t done = 0;
    while (done < frames) {
        if (v.frame >= total) {
            if (!v.loop) return false;
            // A looping sound of 100 frames that stands at 250 resumes at 50; this also covers a
            // start time beyond the end.
            v.frame %= total;
        }
        auto n = std::min(frames - done, static_cast<size_t>(total - v.frame));
        const float* src = v.samples->data() + static_cast<size_t>(v.frame) * ch;
        for (size_t i = 0; i < n * ch; ++i) out[done * ch + i] += src[i] * v.volume;
        done += n;
        v.frame += static_cast<int64_t>(n);
    }
    return v.loop || v.frame < total;  // a finished sound leaves at once
}

void AudioMixer::Mix(float* out, size_t frames) {
    const auto ch = static_cast<size_t>(format_.channels);
    std::fill(out, out + frames * ch, 0.f);
    std::lock_guard lock(mutex_);
    // A paused voice is not mixed at all, so it keeps both its position and its place in the list.
    std::erase_if(voices_, [&](Voice& v) { return !v.paused && !MixVoice(v, out, frames); });
    // Clamping waits until the sum is complete, since a loud voice may still be offset by a later
    // one of opposite sign.
    for (size_t i = 0; i < frames * ch; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace wl
