/*
 * Runs a tap step and a view opened by a button, pacing the animation through Next. TouchBottle
 * and ShowTelescopeButton lower Next and put up something to act on; the matching tap in Update,
 * or ShowTelescope, raises it again. HideTelescope removes the view and leaves Next alone.
 */
#include "scenes/Explorer.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Text.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Explorer::Start() {
    bTouchEnable = false;
    animator = StoryInput::FirstAnimator(gameObject());
    gestureLable = StoryHint::Prepare(canvasTouchGesture);
    // Hides both telescope objects whatever state they were loaded in; their operations bring them
    // up later.
    StoryHint::Hide(telescopeButton);
    StoryHint::Hide(telescopeView);
}

void Explorer::Update() {
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDownNoControls);
    // A hit with any other name leaves the step armed and the hint up.
    if (!hit || !StoryInput::Matches(StoryInput::Match::Exact, hit->name, kBottleCollider)) return;
    StoryInput::PlaySound(hit);
    StoryHint::Hide(canvasTouchGesture);
    // Disarmed so that a further tap on the bottle cannot raise Next during a later step.
    bTouchEnable = false;
    StoryInput::SetNext(animator.Get(), true);
}

void Explorer::TouchBottle() {
    Log::Info("[Explorer] TouchBottle");
    // Lowered before arming, so a value left true by an earlier step does not let the animation
    // run past this one.
    StoryInput::SetNext(animator.Get(), false);
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Explorer::ShowTelescopeButton() {
    StoryInput::SetNext(animator.Get(), false);
    StoryHint::Show(telescopeButton);
}

void Explorer::ShowTelescope() {
    StoryHint::Hide(telescopeButton);
    StoryHint::Show(telescopeView);
    StoryInput::SetNext(animator.Get(), true);
}

void Explorer::HideTelescope() { StoryHint::Hide(telescopeView); }

void Explorer::Register(Registry& r) {
    r.Class<Explorer>()
        .Field("canvasTouchGesture", &Explorer::canvasTouchGesture)
        .Field("telescopeButton", &Explorer::telescopeButton)
        .Field("telescopeView", &Explorer::telescopeView)
        .Op("TouchBottle", &Explorer::TouchBottle)
        .Op("ShowTelescopeButton", &Explorer::ShowTelescopeButton)
        .Op("ShowTelescope", &Explorer::ShowTelescope)
        .Op("HideTelescope", &Explorer::HideTelescope);
}

}  // namespace wl
