#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace wl {

// What the microphone hears, handed from the main thread to one listener on another thread:
// samples at the microphone's rate and the microphone's clock at their end (time passes even
// when nothing is heard).
class MicrophoneTap {
public:
    // start: the microphone's clock when the tap was made.
    MicrophoneTap(int rate, double start) : rate_(rate), start_(start), clock_(start) {}

    struct Chunk {
        std::vector<float> samples;
        double clock = 0;  // the microphone's clock at the chunk's end, in seconds
        bool closed = false;
    };

    // Main thread: samples heard up to the microphone's clock `clock`.
    void Push(const float* samples, size_t count, double clock);
    // Any thread: no more chunks; a waiting Take returns at once.
    void Close();
    // The listener: waits up to `wait` for something new and takes all that arrived.
    Chunk Take(std::chrono::milliseconds wait);
    bool closed() const;
    int rate() const { return rate_; }
    double start() const { return start_; }

    // Unread samples stop growing here (a minute at 44.1 kHz): a stalled listener drops audio.
    static constexpr size_t kMaxPending = 44100 * 60;

private:
    const int rate_;
    const double start_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<float> pending_;
    double clock_;
    bool fresh_ = false;  // pushed since the last Take
    bool closed_ = false;
};

}  // namespace wl
