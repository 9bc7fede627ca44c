#include "platform/engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/engine/anim/Animator.h"

namespace wl {

void AnimatorSystem::Add(Animator* animator) {
    if (animator) animators_.emplace_back(animator);
}

void AnimatorSystem::Tick(float dt) {
    // By index and up to the count at the start: events may start more animators, which
    // advance from the next frame.
    const size_t n = animators_.size();
    bool dead = false;
    for (size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].Get();
        if (!a) {
            dead = true;
            continue;
        }
        if (a->isActiveAndEnabled()) a->Advance(dt);
    }
    if (dead) std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

size_t AnimatorSystem::Count() const {
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const Handle<Animator>& h) {
            return static_cast<bool>(h);
        }));
}

void AnimatorSystem::Clear() { animators_.clear(); }

}  // namespace wl
