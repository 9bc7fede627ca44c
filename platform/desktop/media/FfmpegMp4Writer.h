#pragma once
#include <cstdint>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace wl {

// Writes screen pictures as an H.264 MP4 file (MPEG-4 part 2 where the H.264 encoder is
// missing): each frame is an RGB picture of the screen, scaled to the film's size.
class FfmpegMp4Writer {
public:
    FfmpegMp4Writer() = default;
    ~FfmpegMp4Writer();
    FfmpegMp4Writer(const FfmpegMp4Writer&) = delete;
    FfmpegMp4Writer& operator=(const FfmpegMp4Writer&) = delete;

    // A film of width x height (rounded down to even numbers) at fps frames a second.
    bool Open(const std::string& path, int width, int height, int fps, std::string& error);
    // One picture: rows of 3-byte RGB pixels, the bottom row first (as a screen reads back).
    bool AddBottomUp(const uint8_t* rgb, int width, int height, std::string& error);
    // Writes what the encoder holds and the file's index; the file is whole only after this.
    bool Finish(std::string& error);
    bool open() const { return format_ != nullptr; }
    long frames() const { return frames_; }

private:
    bool Drain(bool flushing, std::string& error);
    void Close();
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVFrame* picture_ = nullptr;  // the screen's picture upright, padded as the scaler reads
    AVPacket* packet_ = nullptr;
    SwsContext* scale_ = nullptr;
    int scaleFromW_ = 0, scaleFromH_ = 0;
    long frames_ = 0;
};

}  // namespace wl
