/*
 * Touch prepares the step for an index, and Update routes each armed touch-down by the stored
 * _mode. Mode 2 goes to LetterHit; the other armed modes compare the hit's name with touchName
 * through ContainsStep. The three steps share one hint, so Touch changes its label before showing
 * it.
 */
#include "scenes/Track.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Track::Start() {
    LetterStepScript::Start();
    StoryHint::Hide(canvasTelescope);
}

void Track::Update() {
    GameObject* hit = ArmedHit(StoryInput::Variant::TouchDown);
    if (!hit) return;
    if (_mode == 2) return LetterHit(hit);
    ContainsStep(hit, touchName);
}

void Track::Touch(int index) {
    SetNext(false);
    _mode = index;
    switch (index) {
        case 0:
            touchName = "Ramp";
            StoryHint::SetLabel(gestureLable, "点击斜坡");
            break;
        case 1:
            touchName = "Bike";
            StoryHint::SetLabel(gestureLable, "点击自行车");
            break;
        case 2:
            ArmLetters(kWord);
            StoryHint::SetLabel(gestureLable, "点击TR字母");
            break;
        default:
            // Any other index leaves early: "Next" is already false and the mode stored, but this
            // call neither arms a step nor shows the hint.
            return;
    }
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Track::ShowTelescope() { StoryHint::Show(canvasTelescope); }

void Track::HideTelescope() { StoryHint::Hide(canvasTelescope); }

void Track::Register(Registry& r) {
    r.Class<Track>()
        .Field("canvasTelescope", &Track::canvasTelescope)
        .Op("Touch", &Track::Touch)
        .Op("ShowTelescope", &Track::ShowTelescope)
        .Op("HideTelescope", &Track::HideTelescope);
}

}  // namespace wl
