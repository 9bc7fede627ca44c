#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/ClipDecoder.h"

namespace wl {

// Sums playing sounds and video sound tracks into one interleaved float stream. Called from
// the audio thread (Mix) and the main thread (everything else).
class AudioMixer {
public:
    using Key = const void*;  // who a voice belongs to: an audio source, a video player
    using Samples = std::shared_ptr<const std::vector<float>>;

    explicit AudioMixer(ClipDecoder::AudioFormat format) : format_(format) {}

    // Replaces the key's sound; samples are in the mixer's format.
    void Play(Key key, Samples samples, float volume, bool loop, double startSeconds = 0);
    void PlayOneShot(Key key, Samples samples, float volume);
    void Stop(Key key);  // its sound and its one-shots
    void SetPaused(Key key, bool paused);
    void SetVolume(Key key, float volume);

    // A video's sound, read from its decoder (same format as the mixer) from a clip time on.
    void AttachVideo(Key key, ClipDecoder* decoder, double seconds, float volume);
    void SeekVideo(Key key, double seconds);
    void DetachVideo(Key key);

    void Mix(float* out, size_t frames);
    size_t voiceCount() const;
    const ClipDecoder::AudioFormat& format() const { return format_; }

private:
    struct Voice {
        Key key;
        bool oneShot = false;
        Samples samples;
        ClipDecoder* video = nullptr;
        int64_t frame = 0;  // next sample frame
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    bool MixVoice(Voice& v, float* out, size_t frames);
    ClipDecoder::AudioFormat format_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
};

}  // namespace wl
