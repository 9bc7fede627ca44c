#include "platform/desktop/media/FfmpegInput.h"

#include <mutex>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace wl {

namespace {
// After avformat_open_input answered rc: the streams are looked at, or the input is closed.
Result<void> ProbeOpened(AVFormatContext** format, int rc) {
    if (rc < 0) return Failure(FfmpegInput::ErrorText(rc));
    rc = avformat_find_stream_info(*format, nullptr);
    if (rc < 0) {
        avformat_close_input(format);
        return Failure(FfmpegInput::ErrorText(rc));
    }
    return {};
}
}  // namespace

Result<void> FfmpegInput::Open(AVFormatContext** format, const std::string& path) {
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    // The file must be an MP4 on its face, so the QuickTime reader sees only what it knows.
    const int rc = avformat_open_input(format, path.c_str(), mp4, &options);
    av_dict_free(&options);
    return ProbeOpened(format, rc);
}

Result<void> FfmpegInput::OpenDevice(AVFormatContext** format, const std::string& device) {
    static std::once_flag registered;
    std::call_once(registered, [] { avdevice_register_all(); });
    const AVInputFormat* v4l2 = av_find_input_format("video4linux2");
    if (!v4l2) return Failure("this FFmpeg has no V4L2 input");
    return ProbeOpened(format, avformat_open_input(format, device.c_str(), v4l2, nullptr));
}

std::string FfmpegInput::ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace wl
