#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/anim/Tween.h"
#include "platform/engine/core/CurrentInstance.h"

namespace wl {

// One engine's live tweens, advanced once a frame in the engine's tween step. Tweens started
// while the step runs (from a completion callback) take their first step in the next frame.
class TweenManager {
public:
    // The current engine's tweens: where Tweens puts the ones it makes.
    static TweenManager& Current() { return CurrentInstance<TweenManager>::Get(); }

    void Add(std::shared_ptr<Tween> tween);
    void Tick(float dt);
    // Kills every tween that matches; returns how many.
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);
    int ActiveCount() const;
    // Drops every tween without running anything.
    void Clear();

private:
    std::vector<std::shared_ptr<Tween>> active_;
    std::vector<std::shared_ptr<Tween>> incoming_;
    bool ticking_ = false;
    bool killedWhileTicking_ = false;
};

}  // namespace wl
