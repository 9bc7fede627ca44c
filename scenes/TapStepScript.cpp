/*
 * Runs one tap step at a time for the story scripts. ArmTap stores the target, sets "Next" false
 * and raises bTouchEnable; from then on Update passes a touch-down hit to the virtual Hit. A match
 * ends in CompleteStep, which sets "Next" true and disarms. Start has to run before a step is
 * armed, since it finds the animator and clears bTouchEnable.
 */
#include "scenes/TapStepScript.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Text.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

// A pure virtual destructor still needs a body, because the destructor of a derived class calls
// it.
TapStepScript::~TapStepScript() = default;

void TapStepScript::Start() {
    bTouchEnable = false;
    animator = StoryInput::FirstAnimator(gameObject());
    if (canvasTouchGesture) gestureLable = StoryHint::Prepare(canvasTouchGesture);
}

void TapStepScript::Update() {
    if (!bTouchEnable) return;
    if (GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDown)) Hit(hit);
}

void TapStepScript::Hit(GameObject* hit) {
    if (StoryInput::Matches(StoryInput::Match::Exact, hit->name, touchName)) CompleteStep(hit);
}

void TapStepScript::ArmTap(const std::string& target) {
    touchName = target;
    SetNext(false);
    StoryHint::Show(canvasTouchGesture);
    bTouchEnable = true;
}

GameObject* TapStepScript::ArmedHit(StoryInput::Variant variant) const {
    return bTouchEnable ? StoryInput::TapHit(variant) : nullptr;
}

bool TapStepScript::ContainsStep(GameObject* hit, const std::string& target) {
    Log::Info("Hit: {0}", hit->name);
    // A miss returns with the step still armed, so the next tap gets another try.
    if (!StoryInput::Matches(StoryInput::Match::Contains, hit->name, target)) return false;
    CompleteStep(hit);
    return true;
}

void TapStepScript::CompleteStep(GameObject* hit) {
    StoryInput::PlaySound(hit);
    StoryHint::Hide(canvasTouchGesture);
    SetNext(true);
    // From here Update ignores taps until a step is armed again.
    bTouchEnable = false;
}

void TapStepScript::SetNext(bool value) { StoryInput::SetNext(animator.Get(), value); }

void TapStepScript::Register(Registry& r) {
    r.Class<TapStepScript>()
        .Field("canvasTouchGesture", &TapStepScript::canvasTouchGesture)
        .Field("gestureLable", &TapStepScript::gestureLable)
        .Field("bTouchEnable", &TapStepScript::bTouchEnable)
        .Field("touchName", &TapStepScript::touchName);
}

}  // namespace wl
