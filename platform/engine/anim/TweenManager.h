#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/anim/Tween.h"

namespace wl {

// Runs every live tween once a frame, in the engine's tween phase. Tweens started while the
// phase runs (from a completion callback) take their first step in the next frame.
class TweenManager {
public:
    // Registers the per-frame system once.
    static void Install();
    static void Add(std::shared_ptr<Tween> tween);
    static void Tick(float dt);
    // Kills every tween that matches; returns how many.
    static int KillWhere(const std::function<bool(const Tween&)>& match, bool complete);
    static int ActiveCount();
    // Drops every tween without running anything (tests, restart).
    static void Clear();

private:
    struct State {
        std::vector<std::shared_ptr<Tween>> active;
        std::vector<std::shared_ptr<Tween>> incoming;
        bool ticking = false;
        bool killedWhileTicking = false;
        int systemId = 0;
    };
    static State& S();
};

}  // namespace wl
