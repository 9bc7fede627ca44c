// WAV header reading on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/media/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wl::AudioClip clip;
    if (!wl::AudioClip::ParseWav(std::string_view(reinterpret_cast<const char*>(data), size), clip,
                                 size))
        return 0;
    // A clip of length 0 is accepted, but zero channels or a zero frequency is not, since neither
    // describes playable sound.
    if (clip.channels <= 0 || clip.frequency <= 0 || clip.length < 0) __builtin_trap();
    return 0;
}
