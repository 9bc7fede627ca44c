/*
 * Plays tap steps on the plane and the frog, and one step that spells a word in order. Touch
 * lowers Next, picks the target and arms the step; Hit then judges the struck object by _mode. The
 * camera and smoke operations are separate and leave the step as it is.
 */
#include "scenes/FrogPlane.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/OrderedLetters.h"
#include "scenes/StoryEffects.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"
#include "shell/Visibility.h"

namespace wl {

void FrogPlane::Start() {
    TapStepScript::Start();
    // Begins in the main camera's state, with the shadow planes on and the story's own camera off.
    Visibility::Set(shadowPlanes, true);
    Visibility::Set(subCamera, false);
}

void FrogPlane::Hit(GameObject* hit) {
    if (_mode != 2) {
        ContainsStep(hit, touchName);
        return;
    }
    Log::Info("Hit: {0}", hit->name);
    // letIndex is a member, so progress through the word carries over from tap to tap. The sound
    // plays just for a tap that is accepted.
    if (OrderedLetters::Tap(letters, letIndex, hit->name)) StoryInput::PlaySound(hit);
    // Never disarmed: once the word is done every further tap releases "Next" again.
    if (OrderedLetters::Done(letters, letIndex)) {
        StoryHint::Hide(canvasTouchGesture);
        SetNext(true);
    }
}

void FrogPlane::Touch(int index) {
    SetNext(false);
    _mode = index;
    switch (index) {
        case 0:
        // Steps 0 and 3 behave alike, since Hit singles out 2.
        case 3:
            touchName = kPlane;
            StoryHint::SetLabel(gestureLable, "点击飞机");
            break;
        case 1:
            touchName = kFrog;
            StoryHint::SetLabel(gestureLable, "点击呱哥");
            break;
        case 2:
            // touchName keeps its earlier value here; Hit does not read it in this step.
            StoryHint::SetLabel(gestureLable, "点击PLANE字母");
            break;
        default:
            return;
    }
    ArmTap(touchName);
}

void FrogPlane::ChangeCamera(int mode) {
    StoryEffects::ChangeCamera(subCamera, shadowPlanes, mode);
}

// Any mode above 0 shows the smoke; 0 and negative values hide it.
void FrogPlane::PlaySmoke(int mode) { Visibility::Set(smoke, mode > 0); }

void FrogPlane::Reset() { SetNext(false); }

void FrogPlane::Register(Registry& r) {
    r.Class<FrogPlane>()
        .Field("subCamera", &FrogPlane::subCamera)
        .Field("shadowPlanes", &FrogPlane::shadowPlanes)
        .Field("smoke", &FrogPlane::smoke)
        .Field("letters", &FrogPlane::letters)
        .Op("Touch", &FrogPlane::Touch)
        .Op("ChangeCamera", &FrogPlane::ChangeCamera)
        .Op("PlaySmoke", &FrogPlane::PlaySmoke)
        .Op("Reset", &FrogPlane::Reset);
}

}  // namespace wl
