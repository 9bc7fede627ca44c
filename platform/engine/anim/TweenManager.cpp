#include "platform/engine/anim/TweenManager.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

namespace wl {

TweenManager::State& TweenManager::S() {
    static State s;
    return s;
}

void TweenManager::Install() {
    if (S().systemId) return;
    S().systemId =
        Engine::Instance().AddSystem(FramePhase::Tweens, [] { Tick(Time::deltaTime()); });
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    (S().ticking ? S().incoming : S().active).push_back(std::move(tween));
}

void TweenManager::Tick(float dt) {
    State& s = S();
    s.ticking = true;
    // By index: a callback may kill tweens, but new ones wait in incoming.
    // Nothing removes from active while ticking, so the element keeps the tween alive.
    bool ended = false;
    for (size_t i = 0; i < s.active.size(); ++i) ended |= !s.active[i]->Advance(dt);
    // A callback may have killed a tween that already advanced.
    if (ended || s.killedWhileTicking)
        std::erase_if(s.active, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    s.killedWhileTicking = false;
    s.ticking = false;
    for (auto& t : s.incoming) s.active.push_back(std::move(t));
    s.incoming.clear();
}

int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    // Copies: completion callbacks may add or kill tweens while this runs.
    std::vector<std::shared_ptr<Tween>> all = S().active;
    all.insert(all.end(), S().incoming.begin(), S().incoming.end());
    int n = 0;
    for (auto& t : all) {
        if (!t->IsActive() || !match(*t)) continue;
        t->Kill(complete);
        ++n;
    }
    if (S().ticking) S().killedWhileTicking = true;
    else
        std::erase_if(S().active, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
    return n;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& t : S().active) n += t->IsActive();
    for (auto& t : S().incoming) n += t->IsActive();
    return n;
}

void TweenManager::Clear() {
    S().active.clear();
    S().incoming.clear();
}

}  // namespace wl
