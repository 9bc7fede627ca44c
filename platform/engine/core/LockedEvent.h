#pragma once
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace wl {

// Multicast event whose subscriber list any thread may change while another raises it: the
// list is copied under a lock and the subscribers run outside it, in subscription order.
// Raising with no subscriber does nothing.
template <class... Args>
class LockedEvent {
public:
    using Fn = std::function<void(Args...)>;
    int Subscribe(Fn fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        int id = nextId_++;
        subs_.push_back({id, std::move(fn)});
        return id;
    }
    void Unsubscribe(int id) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(subs_, [id](const auto& s) { return s.first == id; });
    }
    bool HasSubscribers() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return !subs_.empty();
    }
    void Raise(Args... args) const {
        std::vector<std::pair<int, Fn>> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (subs_.empty()) return;
            copy = subs_;
        }
        for (auto& s : copy) s.second(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Fn>> subs_;
    int nextId_ = 1;
};

}  // namespace wl
