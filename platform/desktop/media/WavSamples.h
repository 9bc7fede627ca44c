#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"

namespace wl {

class AudioClip;

// Reads a WAV file's samples (8/16/24/32-bit PCM or 32-bit float) into interleaved float at
// the wanted rate and channel count.
class WavSamples {
public:
    static Result<std::vector<float>> Load(const std::string& path, int rate, int channels);
    // A clip read from a file or held in memory (its bytes).
    static Result<std::vector<float>> Load(const AudioClip& clip, int rate, int channels);
    // Linear resampling and channel mapping of interleaved float.
    static std::vector<float> Convert(const std::vector<float>& in, int inRate, int inChannels,
                                      int rate, int channels);

    // Refuses longer files: a sound is loaded whole.
    static constexpr double kMaxSeconds = 600;
};

}  // namespace wl
