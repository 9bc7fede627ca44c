/*
 * Runs two waiting steps on one animator: each step clears "Next" and shows its overlay, and the
 * matching pinch or dialled number sets "Next" so the animation goes on. The pinch is polled in
 * Update only while bTouchEnable is set, whereas the phone reports back through a callback
 * installed in Start. The dialogue's scaling switch is borrowed for the pinch and given back on
 * success.
 */
#include "scenes/Pie.h"

#include "dialogue/DialogueBase.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/input/Input.h"
#include "scenes/Gestures.h"
#include "scenes/Phone.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Pie::Start() {
    bTouchEnable = false;
    animator = StoryInput::FirstAnimator(gameObject());
    StoryHint::Hide(phoneCanvas);
    StoryHint::Hide(gestureCanvas);
    if (GameObject* canvas = phoneCanvas.Get())
        if (auto* phone = canvas->GetComponentInChildren<Phone>(true)) {
            // The callback holds a handle instead of a raw this, so a dial that finishes after
            // this component is gone does nothing.
            Handle<Pie> self(this);
            phone->action = [self] {
                if (Pie* p = self.Get()) p->DialCompleted();
            };
        }
    dialogueBase = gameObject()->GetComponentInChildren<DialogueBase>(true);
    if (DialogueBase* d = dialogueBase.Get()) bSupportScaleOpr = d->bScale;
}

void Pie::Update() {
    if (!bTouchEnable || Input::touchCount() != 2) return;
    const Touch t1 = Input::GetTouch(0), t2 = Input::GetTouch(1);
    if (t1.phase == TouchPhase::Began || t2.phase == TouchPhase::Began) {
        // A landing finger resets the baseline, so the pinch is measured from where both fingers
        // were at that moment, not from the previous frame.
        oldTouch1 = t1;
        oldTouch2 = t2;
        return;
    }
    if (t1.phase != TouchPhase::Moved && t2.phase != TouchPhase::Moved) return;
    if (!Gestures::PinchedIn(oldTouch1.position, oldTouch2.position, t1.position, t2.position))
        return;
    StoryHint::Hide(gestureCanvas);
    StoryInput::SetNext(animator.Get(), true);
    // Disarming here makes one pinch release the step once.
    bTouchEnable = false;
    if (DialogueBase* d = dialogueBase.Get()) d->bScale = bSupportScaleOpr;
}

void Pie::PinchAction() {
    Log::Info("[Pie] PinchAction");
    // No scaling of the model while the child pinches for the step.
    if (DialogueBase* d = dialogueBase.Get()) {
        // Read again when the step begins, because the dialogue's switch may have changed since
        // Start.
        bSupportScaleOpr = d->bScale;
        d->bScale = false;
    }
    StoryInput::SetNext(animator.Get(), false);
    bTouchEnable = true;
    StoryHint::Show(gestureCanvas);
}

void Pie::ShowPhone() {
    Log::Info("[Pie] ShowPhone");
    StoryInput::SetNext(animator.Get(), false);
    StoryHint::Show(phoneCanvas);
}

void Pie::DialCompleted() { StoryInput::SetNext(animator.Get(), true); }

void Pie::Register(Registry& r) {
    r.Class<Pie>()
        .Field("phoneCanvas", &Pie::phoneCanvas)
        .Field("gestureCanvas", &Pie::gestureCanvas)
        .Op("PinchAction", &Pie::PinchAction)
        .Op("ShowPhone", &Pie::ShowPhone)
        .Op("DialCompleted", &Pie::DialCompleted);
}

}  // namespace wl
