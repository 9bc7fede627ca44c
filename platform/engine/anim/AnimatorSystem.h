#pragma once
#include <vector>

#include "platform/engine/core/CurrentInstance.h"
#include "platform/engine/core/Object.h"

namespace wl {

class Animator;

// One engine's started animators, advanced once a frame in the engine's animator step (after
// tweens, before LateUpdate), in the order they started. Animators of inactive objects and
// disabled ones wait; destroyed ones drop out.
class AnimatorSystem {
public:
    // The current engine's animators: where an animator joins when it starts.
    static AnimatorSystem& Current() { return CurrentInstance<AnimatorSystem>::Get(); }

    void Add(Animator* animator);
    void Tick(float dt);
    // Animators that are still alive, whether or not they advance.
    size_t Count() const;
    void Clear();

private:
    std::vector<Handle<Animator>> animators_;
};

}  // namespace wl
