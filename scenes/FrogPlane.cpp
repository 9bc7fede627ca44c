#include "scenes/FrogPlane.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Text.h"
#include "scenes/OrderedLetters.h"
#include "scenes/StoryEffects.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"
#include "shell/Visibility.h"

namespace wl {

void FrogPlane::Start() {
    bTouchEnable = false;
    animator = StoryInput::FirstAnimator(gameObject());
    Visibility::Set(shadowPlanes, true);
    Visibility::Set(subCamera, false);
    if (canvasTouchGesture) gestureLable = StoryHint::Prepare(canvasTouchGesture);
}

void FrogPlane::Update() {
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDown);
    if (!hit) return;
    Log::Info("Hit: {0}", hit->name);
    if (_mode == 2) {
        if (OrderedLetters::Tap(letters, letIndex, hit->name)) StoryInput::PlaySound(hit);
        // Never disarmed: once the word is done every further tap releases "Next" again.
        if (OrderedLetters::Done(letters, letIndex)) {
            StoryHint::Hide(canvasTouchGesture);
            SetNext(true);
        }
        return;
    }
    if (!StoryInput::Matches(StoryInput::Match::Contains, hit->name, touchName)) return;
    StoryHint::Hide(canvasTouchGesture);
    StoryInput::PlaySound(hit);
    SetNext(true);
    bTouchEnable = false;
}

void FrogPlane::Touch(int index) {
    SetNext(false);
    _mode = index;
    switch (index) {
        case 0:
        case 3:
            touchName = kPlane;
            StoryHint::SetLabel(gestureLable, "点击飞机");
            break;
        case 1:
            touchName = kFrog;
            StoryHint::SetLabel(gestureLable, "点击呱哥");
            break;
        case 2:
            StoryHint::SetLabel(gestureLable, "点击PLANE字母");
            break;
        default:
            return;
    }
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void FrogPlane::ChangeCamera(int mode) {
    StoryEffects::ChangeCamera(subCamera, shadowPlanes, mode);
}

void FrogPlane::PlaySmoke(int mode) { Visibility::Set(smoke, mode > 0); }

void FrogPlane::Reset() { SetNext(false); }

void FrogPlane::SetNext(bool value) { StoryInput::SetNext(animator.Get(), value); }

void FrogPlane::Register(Registry& r) {
    r.Class<FrogPlane>()
        .Field("canvasTouchGesture", &FrogPlane::canvasTouchGesture)
        .Field("gestureLable", &FrogPlane::gestureLable)
        .Field("subCamera", &FrogPlane::subCamera)
        .Field("shadowPlanes", &FrogPlane::shadowPlanes)
        .Field("smoke", &FrogPlane::smoke)
        .Field("touchName", &FrogPlane::touchName)
        .Field("letters", &FrogPlane::letters)
        .Op("Touch", &FrogPlane::Touch)
        .Op("ChangeCamera", &FrogPlane::ChangeCamera)
        .Op("PlaySmoke", &FrogPlane::PlaySmoke)
        .Op("Reset", &FrogPlane::Reset);
}

}  // namespace wl
