/*
 * Runs a tween's life from delay to completion, while subclasses supply Capture, Apply and Finish.
 * Advance in the header handles a plain running tween and leaves the rest to AdvanceAny, which
 * captures the start value once the delay is over. Natural ends and Kill with complete both go
 * through Complete, and dead_ then stops further steps.
 */
#include "platform/engine/anim/Tween.h"

#include <cmath>

#include "platform/engine/core/Component.h"

namespace wl {

Tween::Tween(Object* target, float duration)
    : target_(target), duration_(duration), hasTarget_(target != nullptr) {
    // A component's tween also remembers its game object, so killing by object finds it.
    if (auto* go = dynamic_cast<GameObject*>(target)) targetObject_ = go;
    else if (auto* c = dynamic_cast<Component*>(target)) targetObject_ = c->gameObject();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete && TargetAlive()) {
        Complete();
        return;
    }
    dead_ = true;
}

// A yoyo with an even number of loops ends where it started.
void Tween::FinalValue() {
    if (loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0) {
        // Killed before its delay ended, the tween has no start value yet, and Apply(0) needs one.
        if (!started_) Capture();
        Apply(0);
    } else {
        Finish();
    }
}

void Tween::Complete() {
    // Set before the callback runs, so a Kill from inside it returns at once and cannot complete
    // twice.
    dead_ = true;
    completed_ = true;
    FinalValue();
    // Last, so the callback may start new tweens on the same value.
    if (auto fn = std::move(onComplete_)) fn();
}

bool Tween::AdvanceAny(float dt) {
    if (dead_) return false;
    if (!TargetAlive()) {
        dead_ = true;
        return false;
    }
    elapsed_ += dt;
    if (!started_) {
        if (elapsed_ < delay_) return true;
        started_ = true;
        Capture();
    }
    const double run = elapsed_ - delay_;
    // Also keeps the division below away from zero.
    if (duration_ <= 0) {
        Complete();
        return false;
    }
    const double cycles = run / duration_;
    if (loops_ > 0 && cycles >= loops_) {
        Complete();
        return false;
    }
    if (loops_ == 1) {
        Apply(EaseValue(ease_, static_cast<float>(cycles)));
        return true;
    }
    const double whole = std::floor(cycles);
    float t = static_cast<float>(cycles - whole);
    // Odd passes run backwards: 1.25 cycles gives whole 1 and t 0.25, turned into 0.75.
    if (loopType_ == LoopType::Yoyo && static_cast<int64_t>(whole) % 2 == 1) t = 1 - t;
    Apply(EaseValue(ease_, t));
    return true;
}

}  // namespace wl
