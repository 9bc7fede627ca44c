#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/desktop/media/FfmpegVideoStream.h"
#include "platform/services/RgbaImage.h"

namespace wl {

// A V4L2 capture device read on a worker thread; the main thread takes the newest picture.
class LiveCameraStream {
public:
    LiveCameraStream() = default;
    ~LiveCameraStream();
    LiveCameraStream(const LiveCameraStream&) = delete;
    LiveCameraStream& operator=(const LiveCameraStream&) = delete;

    // Opens the device (a /dev/videoN path) and starts reading; false with FFmpeg's reason.
    bool Open(const std::string& device, std::string& error);
    // Copies the newest picture when it is newer than the one `serial` names, and moves serial
    // on; false when there is nothing newer.
    bool Newest(RgbaImage& out, uint64_t& serial);

private:
    void Work();
    FfmpegVideoStream stream_;
    std::mutex mutex_;
    RgbaImage newest_;
    uint64_t serial_ = 0;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace wl
