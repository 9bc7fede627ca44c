#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/media/FfmpegAudioStream.h"
#include "platform/desktop/media/FfmpegVideoStream.h"
#include "platform/services/ClipDecoder.h"

namespace wl {

// FFmpeg decoding on a worker thread that keeps a few frames ahead of the asked time and
// decodes the sound track alongside.
class FfmpegClipDecoder : public ClipDecoder {
public:
    explicit FfmpegClipDecoder(AudioFormat format = {});
    ~FfmpegClipDecoder() override;

    bool Open(const std::string& path, std::string& error) override;
    // A clip held in memory (a bundle's video), named by label in messages.
    bool Open(const std::string& label, std::shared_ptr<const std::vector<uint8_t>> bytes,
              std::string& error);
    int width() const override { return video_.width(); }
    int height() const override { return video_.height(); }
    double duration() const override { return video_.duration(); }
    const RgbaImage* FrameAt(double t, double* frameTime = nullptr) override;
    void set_blocking(bool blocking) override { blocking_ = blocking; }

    bool hasAudio() const override { return hasAudio_; }
    AudioFormat audioFormat() const override { return format_; }
    size_t ReadAudio(int64_t start, float* out, size_t frames) override;
    bool audioComplete() const override;
    // Blocks until the sound track is decoded whole (headless runs that mix on virtual time).
    void WaitForAudio();

    static constexpr size_t kFramesAhead = 4;
    // Longer sound tracks are cut here rather than filling memory.
    static constexpr int kMaxAudioSeconds = 600;

private:
    struct Frame {
        double time = 0;
        RgbaImage image;
    };
    void Work();
    void Stop();
    bool NeedsSeek(double t) const;

    AudioFormat format_;
    FfmpegVideoStream video_;
    FfmpegAudioStream audio_;
    bool hasAudio_ = false;
    bool blocking_ = true;
    double start_ = 0;  // time of the clip's first frame

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Frame> queue_;
    std::vector<float> samples_;
    double want_ = 0;
    double seekTo_ = -1;  // >= 0: the worker should seek there
    bool videoEnded_ = false;
    bool audioEnded_ = true;
    bool stop_ = false;
    Frame current_;
    bool haveCurrent_ = false;
    bool currentStale_ = false;  // shown, but from before a seek
    std::thread worker_;
};

}  // namespace wl
