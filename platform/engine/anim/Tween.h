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
    struct Track {
        std::function<void()> capture;         // reads the start value
        std::function<void(float)> apply;      // sets the value at eased progress k
        std::function<void()> finish;          // sets the end value exactly
    };
    // target may be null: such a tween lives until it completes or is killed.
    Tween(Object* target, float duration, Track track);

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

    // Frame loop: false once the tween is over.
    bool Advance(float dt);

private:
    bool TargetAlive() const { return !hasTarget_ || target_; }
    void Complete();
    void FinalValue();
    Handle<Object> target_;
    Handle<GameObject> targetObject_;
    bool hasTarget_;
    float duration_;
    Track track_;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;  // the usual default of tween libraries
    std::function<void()> onComplete_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double elapsed_ = 0;
    bool started_ = false;
    bool dead_ = false;
    bool completed_ = false;
};

}  // namespace wl
