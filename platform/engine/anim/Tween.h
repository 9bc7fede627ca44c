#pragma once
#include <functional>
#include <memory>

#include "platform/engine/anim/Ease.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"

namespace wl {

enum class LoopType { Restart, Yoyo };

// One running tween: after its delay it captures the start value, then moves the value to
// its end over the duration along an easing curve. It dies with its target object, when it
// completes, or when killed. Setters return the tween so calls chain.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // target may be null: such a tween lives until it completes or is killed.
    Tween(Object* target, float duration);
    virtual ~Tween() = default;

    std::shared_ptr<Tween> SetDelay(float seconds);
    std::shared_ptr<Tween> SetEase(Ease ease);
    std::shared_ptr<Tween> OnComplete(std::function<void()> fn);
    // loops -1 repeats for ever; the delay is waited once, before the first loop.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);

    // Stops the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);

    bool IsActive() const { return !dead_ && TargetAlive(); }
    bool IsComplete() const { return completed_; }
    float Elapsed() const { return static_cast<float>(elapsed_); }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    Object* target() const { return target_.Get(); }
    GameObject* targetObject() const { return targetObject_.Get(); }

    // Frame loop: false once the tween is over. Inline: the step of a running single-loop
    // tween, which is most of them; everything else takes AdvanceAny.
    bool Advance(float dt) {
        if (dead_ || !started_ || loops_ != 1 || duration_ <= 0 || !TargetAlive())
            return AdvanceAny(dt);
        elapsed_ += dt;
        const double cycles = (elapsed_ - delay_) / duration_;
        if (cycles >= 1) {
            Complete();
            return false;
        }
        Apply(EaseValue(ease_, static_cast<float>(cycles)));
        return true;
    }

protected:
    // The value the tween moves, held by the subclass beside its start and end values.
    virtual void Capture() = 0;       // reads the start value
    virtual void Apply(float k) = 0;  // sets the value at eased progress k
    virtual void Finish() = 0;        // sets the end value exactly

private:
    bool AdvanceAny(float dt);
    bool TargetAlive() const { return !hasTarget_ || target_; }
    void Complete();
    void FinalValue();
    // What every frame reads comes first.
    Handle<Object> target_;
    double elapsed_ = 0;
    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    Ease ease_ = Ease::OutQuad;  // the usual default of tween libraries
    LoopType loopType_ = LoopType::Restart;
    bool hasTarget_;
    bool started_ = false;
    bool dead_ = false;
    bool completed_ = false;
    Handle<GameObject> targetObject_;
    std::function<void()> onComplete_;
};

}  // namespace wl
