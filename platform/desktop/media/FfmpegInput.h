#pragma once
#include <string>

#include "platform/engine/core/Result.h"

struct AVFormatContext;

namespace wl {

// Opens a clip file for FFmpeg the way untrusted downloads need: local files only, read as
// MP4/QuickTime only, so a text or playlist file cannot reach FFmpeg's other readers.
class FfmpegInput {
public:
    // On success *format holds the opened, probed file; a failure says FFmpeg's reason.
    static Result<void> Open(AVFormatContext** format, const std::string& path);
    // A V4L2 capture device (/dev/videoN only) through libavdevice.
    static Result<void> OpenDevice(AVFormatContext** format, const std::string& device);
    static std::string ErrorText(int code);
};

}  // namespace wl
