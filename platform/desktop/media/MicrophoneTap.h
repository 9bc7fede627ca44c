#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace wl {

// What the microphone hears, handed from the main thread to one listener on another thread:
// samples at the microphone's rate and the time that passed with them (time passes even
// when nothing is heard).
class MicrophoneTap {
public:
    explicit MicrophoneTap(int rate) : rate_(rate) {}

    struct Chunk {
        std::vector<float> samples;
        double clock = 0;  // seconds heard since the tap was made, up to the chunk's end
        bool closed = false;
    };

    // Main thread.
    void Push(const float* samples, size_t count, double seconds);
    // Any thread: no more chunks; a waiting Take returns at once.
    void Close();
    // The listener: waits up to `wait` for something new and takes all that arrived.
    Chunk Take(std::chrono::milliseconds wait);
    bool closed() const;
    int rate() const { return rate_; }

    // Unread samples stop growing here (a minute at 44.1 kHz): a stalled listener drops audio.
    static constexpr size_t kMaxPending = 44100 * 60;

private:
    const int rate_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<float> pending_;
    double clock_ = 0;
    bool fresh_ = false;  // pushed since the last Take
    bool closed_ = false;
};

}  // namespace wl
