/*
 * Polls for a tap while a letter step is armed and hands each hit to the shared letter logic;
 * TouchLetters clears the marks before it arms.
 */
#include "scenes/Giant.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/LetterMarks.h"
#include "scenes/StoryHint.h"

namespace wl {

void Giant::Start() {
    LetterStepScript::Start();
    // Also sizes the marks to the word: with no marks, LetterMarks::Mark would refuse every name.
    UpperCaseWord();
}

void Giant::Update() {
    if (GameObject* hit = ArmedHit(StoryInput::Variant::TouchDownNoControls)) LetterHit(hit);
}

void Giant::TouchLetters() {
    Log::Info("[Giant] TouchLetters");
    LetterMarks::Clear(bCheckLetters);
    SetNext(false);
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Giant::Register(Registry& r) { r.Class<Giant>().Op("TouchLetters", &Giant::TouchLetters); }

}  // namespace wl
