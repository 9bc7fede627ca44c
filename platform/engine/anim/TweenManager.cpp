#include "platform/engine/anim/TweenManager.h"

namespace wl {

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    (ticking_ ? incoming_ : active_).push_back(std::move(tween));
}

void TweenManager::Tick(float dt) {
    ticking_ = true;
    // By index: a callback may kill tweens, but new ones wait in incoming.
    // Nothing removes from active while ticking, so the element keeps the tween alive.
    bool ended = false;
    for (size_t i = 0; i < active_.size(); ++i) ended |= !active_[i]->Advance(dt);
    // A callback may have killed a tween that already advanced.
    if (ended || killedWhileTicking_)
        std::erase_if(active_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    killedWhileTicking_ = false;
    ticking_ = false;
    for (auto& t : incoming_) active_.push_back(std::move(t));
    incoming_.clear();
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    // Copies: completion callbacks may add or kill tweens while this runs.
    std::vector<std::shared_ptr<Tween>> all = active_;
    all.insert(all.end(), incoming_.begin(), incoming_.end());
    int n = 0;
    for (auto& t : all) {
        if (!t->IsActive() || !match(*t)) continue;
        t->Kill(complete);
        ++n;
    }
    if (ticking_) killedWhileTicking_ = true;
    else std::erase_if(active_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    return n;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& t : active_) n += t->IsActive();
    for (auto& t : incoming_) n += t->IsActive();
    return n;
}

void TweenManager::Clear() {
    active_.clear();
    incoming_.clear();
}

}  // namespace wl
