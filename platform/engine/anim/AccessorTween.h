/*
 * Tweens a value known only through two functions. Capture reads the start value, Apply writes a
 * blend of start and target for k, and Finish writes the target itself, so rounding in the blend
 * cannot leave it slightly off.
 */
#pragma once
#include <functional>

#include "platform/engine/anim/Tween.h"
#include "platform/engine/anim/TweenLerp.h"

namespace wl {

// Moves a value reached through a getter and a setter.
template <class V>
class AccessorTween final : public Tween {
public:
    AccessorTween(Object* target, std::function<V()> get, std::function<void(V)> set, V to,
                  float duration)
        : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

private:
    void Capture() override { start_ = get_(); }
    void Apply(float k) override { set_(TweenLerp(start_, to_, k)); }
    void Finish() override { set_(to_); }
    std::function<V()> get_;
    std::function<void(V)> set_;
    V start_{};
    V to_;
};

}  // namespace wl
