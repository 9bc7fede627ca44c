/*
 * Passes samples between threads under one mutex: Push appends and marks the tap fresh, Take
 * sleeps until that mark or Close and then empties the queue.
 */
#include "platform/desktop/media/MicrophoneTap.h"

#include <algorithm>

namespace wl {

void MicrophoneTap::Push(const float* samples, size_t count, double clock) {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        size_t room = kMaxPending - std::min(kMaxPending, pending_.size());
        if (count > room) count = room;
        pending_.insert(pending_.end(), samples, samples + count);
        // Updated even when no sample fitted, so the listener's time keeps up with the
        // microphone's.
        clock_ = clock;
        fresh_ = true;
    }
    changed_.notify_all();
}

void MicrophoneTap::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

bool MicrophoneTap::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

MicrophoneTap::Chunk MicrophoneTap::Take(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    // On a timeout the chunk has no samples and repeats the last clock.
    changed_.wait_for(lock, wait, [this] { return fresh_ || closed_; });
    Chunk c;
    c.samples.swap(pending_);
    c.clock = clock_;
    c.closed = closed_;
    fresh_ = false;
    return c;
}

}  // namespace wl
