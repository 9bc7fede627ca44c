#pragma once
#include <cstdint>
#include <string_view>

namespace wl {

class VideoClip;

// Reads the movie description of an MP4/QuickTime file: 'moov' with 'mvhd' (time scale and
// duration), and per 'trak' its 'tkhd' size, handler kind and sample timing. Garbage and
// truncated boxes give false, never a read outside the bytes.
class Mp4Reader {
public:
    // bytes: a file, or just its top-level boxes up to and including 'moov'.
    static bool Read(std::string_view bytes, VideoClip& out);
    // The box starting at 'at', with 'available' bytes up to the end of what holds it (at
    // may be just the first 16 bytes). False when it cannot be a box: shorter than its own
    // header or longer than its container. Size 0 means "to the end of the container".
    static bool NextBox(std::string_view at, uint64_t available, std::string_view& type,
                        uint64_t& size, uint64_t& header);

private:
    static bool ReadMovie(std::string_view moov, VideoClip& out);
};

}  // namespace wl
