/*
 * Runs the story's letter and drag steps on top of LetterStepScript. TouchLetters arms a word and
 * Drag arms a drag; Update sends input to one of them, and touchLetter decides whether a tap is
 * counted by SledTap or left to LetterHit. Arming either step also puts "Result" back to 0, so a 1
 * from an earlier "SLED" does not carry over.
 */
#include "scenes/BedSled.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Text.h"
#include "scenes/Gestures.h"
#include "scenes/LetterMarks.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void BedSled::Start() {
    LetterStepScript::Start();
    touchGestureLabel = gestureLable;
    StoryHint::Prepare(canvasDragGesture);
    bTouchEnable = bDragEnable = false;
    bCheckLetters.assign(letters.size(), false);
}

void BedSled::Update() {
    // The tap flag first: a drag counts only while no letter step is armed.
    if (bTouchEnable)
        Tap();
    else if (bDragEnable)
        DragInput();
}

void BedSled::Tap() {
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDownNoControls);
    if (!hit) return;
    if (touchLetter == kSled)
        SledTap(hit);
    else
        LetterHit(hit);
}

void BedSled::SledTap(GameObject* hit) {
    StoryInput::PlaySound(hit);
    LetterMarks::Mark(letters, hit->name, bCheckLetters);
    // A tap on any object counts, right or wrong, and the first three are not judged. S, L, E and
    // a wrong object leave one flag unset, so the fourth tap restarts the word.
    if (++tapCount < kSledTaps) return;
    if (LetterMarks::AllMarked(bCheckLetters)) {
        Log::Info("Check(ok)");
        bTouchEnable = false;
        StoryHint::Hide(canvasTouchGesture);
        Invoke("Next", kNextDelay);
        return;
    }
    // Four taps that missed a letter: the child spells the word again from its start.
    SetResult(0);
    // Marks and count go back together: marks left over would let the next round pass without all
    // four letters.
    LetterMarks::Clear(bCheckLetters);
    tapCount = 0;
}

void BedSled::DragInput() {
    Vector2 point;
    if (!StoryInput::Released(false, downPointPositon, down_, point)) return;
    // A movement that Dragged rejects leaves the step armed, so the child can try again.
    if (!Gestures::Dragged(downPointPositon, point)) return;
    StoryHint::Hide(canvasDragGesture);
    SetNext(true);
    bDragEnable = false;
}

void BedSled::TouchLetters(const std::string& word) {
    Log::Info("[BedSled] TouchLetters");
    touchLetter = word;
    tapCount = 0;
    StoryHint::SetLabel(touchGestureLabel, "点击" + word);
    ArmLetters(word);
    SetResult(0);
    StoryHint::Show(canvasTouchGesture);
}

void BedSled::Drag() {
    SetNext(false);
    SetResult(0);
    // Forgets a press that began before this step, so its release does not count as the drag.
    down_ = false;
    bDragEnable = true;
    StoryHint::Show(canvasDragGesture);
}

void BedSled::Next() {
    LetterMarks::Clear(bCheckLetters);
    // touchLetter still holds the word just finished, so it must not be changed between the last
    // tap and this delayed call.
    if (touchLetter == kSled)
        SetResult(1);
    else
        SetNext(true);
}

void BedSled::SetResult(int value) {
    if (Animator* a = animator.Get()) a->SetInteger(kResult, value);
}

void BedSled::Register(Registry& r) {
    r.Class<BedSled>()
        .Field("canvasDragGesture", &BedSled::canvasDragGesture)
        .Field("touchGestureLabel", &BedSled::touchGestureLabel)
        .Field("bDragEnable", &BedSled::bDragEnable)
        .Field("touchLetter", &BedSled::touchLetter)
        .Op("TouchLetters", &BedSled::TouchLetters)
        .Op("Drag", &BedSled::Drag)
        .Op("Next", &BedSled::Next);
}

}  // namespace wl
