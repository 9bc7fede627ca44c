#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace wl {

// Multicast event: subscribers run in subscription order, and raising with no subscriber
// does nothing. Main thread only.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    int Subscribe(Fn fn) {
        int id = nextId_++;
        subs_.push_back({id, std::move(fn)});
        return id;
    }
    void Unsubscribe(int id) {
        for (auto it = subs_.begin(); it != subs_.end(); ++it)
            if (it->first == id) {
                subs_.erase(it);
                return;
            }
    }
    int operator+=(Fn fn) { return Subscribe(std::move(fn)); }
    void Clear() { subs_.clear(); }
    bool HasSubscribers() const { return !subs_.empty(); }
    size_t Count() const { return subs_.size(); }
    void Raise(Args... args) const {
        if (subs_.empty()) return;
        // A subscriber may change the list while it runs.
        auto copy = subs_;
        for (auto& s : copy) s.second(args...);
    }

private:
    std::vector<std::pair<int, Fn>> subs_;
    int nextId_ = 1;
};

}  // namespace wl
