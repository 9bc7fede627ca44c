// MP4 container reading (clip duration and size) on arbitrary bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/media/Mp4Reader.h"
#include "platform/engine/media/VideoClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wl::VideoClip clip;
    if (!wl::Mp4Reader::Read(std::string_view(reinterpret_cast<const char*>(data), size), clip))
        return 0;
    // Whatever is accepted describes a playable clip.
    if (!std::isfinite(clip.duration) || clip.duration < 0) __builtin_trap();
    return 0;
}
