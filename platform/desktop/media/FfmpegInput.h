#pragma once
#include <string>

struct AVFormatContext;

namespace wl {

// Opens a clip file for FFmpeg the way untrusted downloads need: local files only, read as
// MP4/QuickTime only, so a text or playlist file cannot reach FFmpeg's other readers.
class FfmpegInput {
public:
    // 0 or an FFmpeg error code; on success *format holds the opened, probed file.
    static int Open(AVFormatContext** format, const std::string& path);
    static std::string ErrorText(int code);
};

}  // namespace wl
