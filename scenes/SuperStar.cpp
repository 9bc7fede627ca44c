/*
 * Touch picks a step by index, sets its label and arms the tap; Hit then judges the touched object
 * according to that index. Outside the letters step a single name decides. In the letters step
 * letIndex tracks progress through letters, and "Next" is released once the word is complete.
 */
#include "scenes/SuperStar.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/OrderedLetters.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void SuperStar::Touch(int index) {
    _mode = index;
    const char* label = nullptr;
    const char* target = "";
    switch (index) {
        case 0:
            label = "点击茜茜", target = "Sheep";
            break;
        case 1:
            label = "点击箱子", target = "Trunk";
            break;
        case kLetters:
            // No target is named because Hit checks this step against the letters list and leaves
            // touchName unread.
            label = "点击STAR字母";
            break;
        case 3:
        case 4:
            label = "点击星星", target = "Star";
            break;
        default:
            // An unknown index leaves the label and the tap as they were, although _mode has
            // already changed.
            return;
    }
    StoryHint::SetLabel(gestureLable, label);
    ArmTap(target);
}

void SuperStar::Hit(GameObject* hit) {
    if (_mode != kLetters) {
        ContainsStep(hit, touchName);
        return;
    }
    Log::Info("Hit: {0}", hit->name);
    if (OrderedLetters::Tap(letters, letIndex, hit->name)) {
        StoryInput::PlaySound(hit);
        // The animator parameter has the same name as the letter's object, so renaming one means
        // renaming the other.
        if (Animator* a = animator.Get()) a->SetBool(hit->name, true);
    }
    // Never disarmed: once the word is done every further tap releases "Next" again.
    if (OrderedLetters::Done(letters, letIndex)) {
        StoryHint::Hide(canvasTouchGesture);
        SetNext(true);
    }
}

void SuperStar::Reset() { SetNext(false); }

void SuperStar::Register(Registry& r) {
    r.Class<SuperStar>()
        .Field("_mode", &SuperStar::_mode)
        .Field("letters", &SuperStar::letters)
        .Op("Touch", &SuperStar::Touch)
        .Op("Reset", &SuperStar::Reset);
}

}  // namespace wl
