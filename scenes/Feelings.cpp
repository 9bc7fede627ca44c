/*
 * Waits for a tap on one named part at a time. Touch stores the name, lowers Next and arms the
 * step; on a match Update plays the sound, disarms and raises Next. Other taps change nothing.
 */
#include "scenes/Feelings.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/StoryInput.h"

namespace wl {

void Feelings::Start() {
    bTouchEnable = false;
    animator = StoryInput::FirstAnimator(gameObject());
}

void Feelings::Update() {
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDownNoControls);
    if (!hit || !StoryInput::Matches(StoryInput::Match::Exact, hit->name, touchName)) return;
    touchName.clear();
    StoryInput::PlaySound(hit);
    bTouchEnable = false;
    StoryInput::SetNext(animator.Get(), true);
}

void Feelings::Touch(const std::string& name) {
    Log::Info("[Feelings] Touch[" + name + "]");
    // A second call before the tap replaces the target, so the earlier name no longer finishes the
    // step.
    touchName = name;
    StoryInput::SetNext(animator.Get(), false);
    bTouchEnable = true;
}

void Feelings::Register(Registry& r) { r.Class<Feelings>().Op("Touch", &Feelings::Touch); }

}  // namespace wl
