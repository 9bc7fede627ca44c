/*
 * Carries a letter step from arming to release through two delayed calls made by name. A hit sets
 * a mark and schedules Check; once the word is complete, Check schedules Next, which clears the
 * marks and lets the animator go on. The marks are sized from letters, so the two have to change
 * together.
 */
#include "scenes/LetterStepScript.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/LetterMarks.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

// A pure virtual destructor still needs a body, because the destructor of each derived class calls
// it.
LetterStepScript::~LetterStepScript() = default;

void LetterStepScript::ArmLetters(const std::string& word) {
    letters = word;
    bCheckLetters.assign(word.size(), false);
    SetNext(false);
    bTouchEnable = true;
}

void LetterStepScript::LetterHit(GameObject* hit) {
    SetCheck(hit->name);
    StoryInput::PlaySound(hit);
}

void LetterStepScript::SetCheck(const std::string& name) {
    LetterMarks::Mark(letters, name, bCheckLetters);
    // Scheduled whether or not the name marked a letter; Check returns without effect while the
    // word is incomplete.
    Invoke("Check", kCheckDelay);
}

void LetterStepScript::Check() {
    // Only as many marks as the word has letters: a script may keep more.
    if (!LetterMarks::AllMarked(bCheckLetters, letters.size())) return;
    Log::Info("Check(ok)");
    bTouchEnable = false;
    Invoke("Next", kNextDelay);
    StoryHint::Hide(canvasTouchGesture);
}

void LetterStepScript::ResetCheck() { LetterMarks::Clear(bCheckLetters); }

void LetterStepScript::Next() {
    // With the marks cleared, a Check still pending from a late tap finds the word incomplete and
    // does not schedule another release.
    LetterMarks::Clear(bCheckLetters);
    SetNext(true);
}

void LetterStepScript::UpperCaseWord() {
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(letters.begin(), letters.end(), letters.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    bCheckLetters.assign(letters.size(), false);
}

void LetterStepScript::Register(Registry& r) {
    r.Class<LetterStepScript>()
        .Field("_mode", &LetterStepScript::_mode)
        .Field("letters", &LetterStepScript::letters)
        .Op("SetCheck", &LetterStepScript::SetCheck)
        .Op("Check", &LetterStepScript::Check)
        .Op("ResetCheck", &LetterStepScript::ResetCheck)
        .Op("Next", &LetterStepScript::Next);
}

}  // namespace wl
