/*
 * A worker thread reads device pictures into an image of its own and swaps each into newest_ under
 * mutex_, raising serial_, which callers compare to avoid copying a picture twice.
 */
#include "platform/desktop/ar/LiveCameraStream.h"

#include "platform/engine/core/Log.h"

namespace wl {

LiveCameraStream::~LiveCameraStream() {
    stop_ = true;
    // A read waits for at most one frame of the device.
    if (worker_.joinable()) worker_.join();
}

bool LiveCameraStream::Open(const std::string& device, std::string& error) {
    if (auto opened = stream_.OpenDevice(device); !opened) {
        error = opened.error();
        return false;
    }
    worker_ = std::thread([this] { Work(); });
    return true;
}

void LiveCameraStream::Work() {
    RgbaImage frame;
    double time = 0;
    while (!stop_) {
        if (!stream_.Next(frame, time)) {
            Log::Warning("Camera device stopped delivering pictures");
            return;
        }
        // The lock covers the swap but not the blocking read, so Newest is not held up by the
        // device; frame takes back the older picture.
        std::lock_guard<std::mutex> lock(mutex_);
        std::swap(newest_, frame);
        ++serial_;
    }
}

bool LiveCameraStream::Newest(RgbaImage& out, uint64_t& serial) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (serial_ == serial || newest_.empty()) return false;
    out = newest_;
    serial = serial_;
    return true;
}

}  // namespace wl
