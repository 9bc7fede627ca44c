/*
 * Records speech callbacks so a test can check what arrived and on which thread. The bound
 * handlers turn each callback into an event and pass it to Add, which stores it and wakes waiters.
 * Callbacks may come from other threads, so the readers take the same mutex and return copies.
 */
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "platform/desktop/device/SpeechEvent.h"
#include "platform/services/JavaProxy.h"

namespace wl {

// Lives in the namespace of SpeechEvent so that GoogleTest finds it by argument lookup. The names
// must follow the order of the enum, whose value is the index.
inline void PrintTo(const SpeechEvent& e, std::ostream* os) {
    const char* kinds[] = {"Partial", "Completed", "Error"};
    *os << kinds[static_cast<int>(e.kind)] << "(\"" << e.text << "\")";
}

namespace test {

// A "com.rararo.voice.VoiceListener" of a test: it keeps every callback with the thread that
// made it.
class VoiceListenerRecorder : public JavaProxy {
public:
    VoiceListenerRecorder() : JavaProxy("com.rararo.voice.VoiceListener") {
        // The handlers capture this, so the recorder must outlive the last callback.
        Bind<std::string>("onResult", [this](const std::string& text) {
            Add({SpeechEvent::Kind::Partial, text});
        });
        Bind<>("onResultCompleted", [this] { Add({SpeechEvent::Kind::Completed, {}}); });
        Bind<>("onError", [this] { Add({SpeechEvent::Kind::Error, {}}); });
    }

    std::vector<SpeechEvent> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }
    // Waits up to `wait` until there are at least n callbacks.
    bool WaitFor(size_t n, std::chrono::milliseconds wait = std::chrono::seconds(20)) const {
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping, so callbacks that came earlier count; on a
        // timeout the result is false.
        return changed_.wait_for(lock, wait, [&] { return events_.size() >= n; });
    }
    bool Ended() const {
        std::lock_guard lock(mutex_);
        // Only the latest event decides, and an empty record has not ended.
        return !events_.empty() && events_.back().Ends();
    }

private:
    void Add(SpeechEvent e) {
        {
            // One lock covers both pushes, so events_[i] was made on threads_[i]. It is released
            // before the notify, so a woken waiter can take it at once.
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(e));
            threads_.push_back(std::this_thread::get_id());
        }
        changed_.notify_all();
    }
    // Mutable because the const readers lock it.
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<SpeechEvent> events_;
    std::vector<std::thread::id> threads_;
};

}  // namespace test
}  // namespace wl
