#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"

struct AVFormatContext;

namespace wl {

// Opens a clip file for FFmpeg the way untrusted downloads need: local files only, read as
// MP4/QuickTime only, so a text or playlist file cannot reach FFmpeg's other readers. A clip
// held in memory (a bundle's video) is read straight from its bytes, never written out.
class FfmpegInput {
public:
    // On success *format holds the opened, probed file; a failure says FFmpeg's reason.
    static Result<void> Open(AVFormatContext** format, const std::string& path);
    // The same for bytes in memory, which the opened input keeps alive until Close.
    static Result<void> OpenMemory(AVFormatContext** format,
                                   std::shared_ptr<const std::vector<uint8_t>> bytes);
    // Closes any kind (a memory input's reader too) and sets *format to null.
    static void Close(AVFormatContext** format);
    // A V4L2 capture device (/dev/videoN only) through libavdevice.
    static Result<void> OpenDevice(AVFormatContext** format, const std::string& device);
    static std::string ErrorText(int code);
};

}  // namespace wl
