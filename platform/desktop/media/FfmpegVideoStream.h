#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"
#include "platform/services/RgbaImage.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace wl {

// The picture track of one file, decoded frame by frame into RGBA. Not thread-safe: one
// worker owns it.
class FfmpegVideoStream {
public:
    FfmpegVideoStream() = default;
    ~FfmpegVideoStream();
    FfmpegVideoStream(const FfmpegVideoStream&) = delete;
    FfmpegVideoStream& operator=(const FfmpegVideoStream&) = delete;

    // The failure names the file and why.
    // path names the clip in messages; bytes, when given, are the clip itself (held in memory).
    Result<void> Open(const std::string& path,
                      std::shared_ptr<const std::vector<uint8_t>> bytes = nullptr);
    // A live V4L2 capture device instead of a file: Next waits for the device's next frame.
    Result<void> OpenDevice(const std::string& device);
    // The next frame in display order; false at the end of the track or on damage.
    bool Next(RgbaImage& out, double& time);
    // Goes back to the key frame at or before t; frames follow from there.
    void Seek(double t);

    int width() const { return width_; }
    int height() const { return height_; }
    double duration() const { return duration_; }

private:
    // Sets up decoding of the opened format_'s picture track.
    Result<void> SetUp(const std::string& name);
    bool Receive(RgbaImage& out, double& time);
    void Close();
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* rgba_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scale_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double duration_ = 0;
    double timeBase_ = 0;
    long long startPts_ = 0;
    bool draining_ = false;
};

}  // namespace wl
