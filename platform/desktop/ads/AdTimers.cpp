#include "platform/desktop/ads/AdTimers.h"

#include <vector>

namespace wl {

AdTimers::AdTimers(Post post, std::function<double()> now)
    : post_(std::move(post)), now_(std::move(now)), state_(std::make_shared<State>()) {}

// A task already posted finds the state gone and ends.
AdTimers::~AdTimers() = default;

int AdTimers::After(double seconds, std::function<void()> fn) {
    int id = state_->next++;
    state_->timers[id] = {now_() + seconds, std::move(fn)};
    Schedule(state_, post_, now_);
    return id;
}

void AdTimers::Cancel(int id) { state_->timers.erase(id); }

bool AdTimers::Waiting(int id) const { return state_->timers.count(id) != 0; }

void AdTimers::Schedule(const std::shared_ptr<State>& state, const Post& post,
                        const std::function<double()>& now) {
    const double t = now();
    // A pump that has not run for a while was dropped with its queue (an engine reset, a
    // clock started again): a new one replaces it, and the ticket keeps a late one idle.
    const bool stale = t < state->armedAt || t > state->armedAt + 0.5;
    if (state->armed && !stale) return;
    state->armed = true;
    state->armedAt = t;
    const int ticket = ++state->ticket;
    std::weak_ptr<State> weak = state;
    post([weak, ticket, post, now] {
        auto s = weak.lock();
        if (s && s->ticket == ticket) Pump(s, post, now);
    });
}

void AdTimers::Pump(const std::shared_ptr<State>& state, const Post& post,
                    const std::function<double()>& now) {
    state->armed = false;
    const double t = now();
    std::vector<int> due;
    for (const auto& [id, timer] : state->timers)
        if (timer.first <= t + 1e-9) due.push_back(id);
    // A timer may add or cancel others while it runs; each due one runs once, in order.
    for (int id : due) {
        auto it = state->timers.find(id);
        if (it == state->timers.end()) continue;
        auto fn = std::move(it->second.second);
        state->timers.erase(it);
        fn();
    }
    if (!state->timers.empty()) Schedule(state, post, now);
}

}  // namespace wl
