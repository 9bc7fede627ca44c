#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Result.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace wl {

// The sound track of one file, decoded and resampled to interleaved float. Not thread-safe:
// one worker owns it.
class FfmpegAudioStream {
public:
    FfmpegAudioStream() = default;
    ~FfmpegAudioStream();
    FfmpegAudioStream(const FfmpegAudioStream&) = delete;
    FfmpegAudioStream& operator=(const FfmpegAudioStream&) = delete;

    // Fails when the file has no sound track that can be decoded (the failure says why).
    // path names the clip in messages; bytes, when given, are the clip itself (held in memory).
    Result<void> Open(const std::string& path, int rate, int channels,
                      std::shared_ptr<const std::vector<uint8_t>> bytes = nullptr);
    // Appends the samples of the next packet; false once the track is finished.
    bool DecodeSome(std::vector<float>& out);

private:
    bool Convert(std::vector<float>& out);
    void Close();
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwrContext* resample_ = nullptr;
    int stream_ = -1;
    int rate_ = 0;
    int channels_ = 0;
    bool draining_ = false;
    bool done_ = false;
};

}  // namespace wl
