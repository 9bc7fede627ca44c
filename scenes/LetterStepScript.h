#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "scenes/StoryInput.h"

namespace wl {

class Animator;
class Registry;
class Text;

// The part the story scripts with a letter step share: the hint, the one animator that hears
// "Next", and the letter step itself. Each hit calls `SetCheck`, which marks the letter and
// checks 1 s later; the check that finds every letter marked disarms, hides the hint and
// releases "Next" 1 s after that.
class LetterStepScript : public Component {
    WL_COMPONENT(LetterStepScript, Component)
public:
    static constexpr float kCheckDelay = 1;
    static constexpr float kNextDelay = 1;

    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    bool bTouchEnable = false;
    Handle<Animator> animator;
    int _mode = -1;
    std::string letters;
    std::vector<bool> bCheckLetters;

    // Only the scripts built on it are made.
    ~LetterStepScript() override = 0;

    // Finds the animator and the hint's label, and hides the hint.
    void Start() override;

    void SetCheck(const std::string& name);
    void Check();
    void ResetCheck();
    void Next();

    static void Register(Registry& r);

protected:
    // Arms the letter step over word (upper-case as given): marks cleared, "Next" false.
    void ArmLetters(const std::string& word);
    // A hit of the armed letter step: its mark and the hit object's sound.
    void LetterHit(GameObject* hit);
    // The object this frame's tap (as the variant counts one) hits while a step is armed.
    GameObject* ArmedHit(StoryInput::Variant variant) const;
    // A tap step whose target the hit's name contains: writes "Hit: " with the name and
    // completes the step on a match.
    bool ContainsStep(GameObject* hit, const std::string& target);
    // A completed tap or drag step: sound (if there is an object), hint hidden, "Next", disarmed.
    void CompleteStep(GameObject* hit);
    // "Next" on the story's animator (a script that keeps several sets them all).
    virtual void SetNext(bool value);
    // The word in upper case, with one cleared mark per letter.
    void UpperCaseWord();
};

}  // namespace wl
