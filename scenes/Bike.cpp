/*
 * Runs two input steps, tapping letters and swiping left or right. TouchLetters and
 * ChooseDirection each arm one step through its flag. Update polls the armed step, and an accepted
 * swipe goes to the animator as an integer before the swipe step disarms itself.
 */
#include "scenes/Bike.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "scenes/Gestures.h"
#include "scenes/LetterMarks.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Bike::Start() {
    LetterStepScript::Start();
    UpperCaseWord();
    StoryHint::Prepare(canvasSwipeGesture);
    bSwipeEnable = false;
}

void Bike::Update() {
    // The tap flag first: a swipe counts only while no letter step is armed.
    if (bTouchEnable) {
        if (GameObject* hit = ArmedHit(StoryInput::Variant::TouchDownNoControls)) LetterHit(hit);
        return;
    }
    if (bSwipeEnable) Swipe();
}

void Bike::Swipe() {
    Vector2 point;
    if (!StoryInput::Released(false, downPointPositon, down_, point)) return;
    DIR dir = DIR::BIDIR;
    if (Gestures::SwipedRight(downPointPositon, point))
        dir = DIR::RIGHT;
    else if (Gestures::SwipedLeft(downPointPositon, point))
        dir = DIR::LEFT;
    // A sideways move of 100 pixels or less leaves the step armed and the hint up for another try.
    // From x 300, a lift at 400 is ignored, while one at 401 sends RIGHT, which is 2.
    if (dir == DIR::BIDIR) return;
    if (Animator* a = animator.Get()) a->SetInteger(kDir, static_cast<int>(dir));
    bSwipeEnable = false;
    StoryHint::Hide(canvasSwipeGesture);
}

void Bike::TouchLetters() {
    LetterMarks::Clear(bCheckLetters);
    SetNext(false);
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Bike::ChooseDirection() {
    // Writes 0 so that the parameter does not still hold LEFT or RIGHT from an earlier choice.
    if (Animator* a = animator.Get()) a->SetInteger(kDir, static_cast<int>(DIR::BIDIR));
    bSwipeEnable = true;
    // Drops a press begun before this step, so its lift cannot count as the swipe.
    down_ = false;
    StoryHint::Show(canvasSwipeGesture);
}

void Bike::Register(Registry& r) {
    r.Class<Bike>()
        .Field("canvasSwipeGesture", &Bike::canvasSwipeGesture)
        .Op("TouchLetters", &Bike::TouchLetters)
        .Op("ChooseDirection", &Bike::ChooseDirection);
}

}  // namespace wl
