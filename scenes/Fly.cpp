/*
 * Runs two letter steps and a balloon step over a list of animators. Touch picks the word, lowers
 * Next and arms the step, then Update passes a released tap to the check that fits the mode.
 */
#include "scenes/Fly.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Fly::Start() {
    LetterStepScript::Start();
    if (animators.empty()) animators = StoryInput::AllAnimators(gameObject());
    Log::Info("Animator Number: {0}", animators.size());
    bCheckLetters.assign(kMarks, false);
}

void Fly::Update() {
    GameObject* hit = ArmedHit(StoryInput::Variant::Release);
    if (!hit) return;
    if (_mode == 1)
        ContainsStep(hit, kBalloon);
    else if (_mode == 0 || _mode == 2)
        LetterHit(hit);
}

void Fly::Touch(int mode) {
    SetNext(false);
    _mode = mode;
    // The marks stay five whatever the word; the check looks at the word's letters only.
    switch (mode) {
        case 0:
            letters = kWings;
            StoryHint::SetLabel(gestureLable, "点击字母");
            break;
        case 1:
            // The balloon step has no word, so the previous step's letters are dropped.
            letters.clear();
            StoryHint::SetLabel(gestureLable, "点击气球");
            break;
        case 2:
            letters = kKite;
            StoryHint::SetLabel(gestureLable, "点击字母");
            break;
        default:
            // Next is already lowered and _mode replaced here, so Update ignores taps in both
            // branches even if an earlier step is still armed.
            return;
    }
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

// Touch lowers Next through this override, so no animator in the list is left with an old true
// value.
void Fly::SetNext(bool value) { StoryInput::SetNext(animators, value); }

void Fly::Register(Registry& r) {
    r.Class<Fly>().Field("animators", &Fly::animators).Op("Touch", &Fly::Touch);
}

}  // namespace wl
