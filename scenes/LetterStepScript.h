#pragma once
#include <string>
#include <vector>

#include "scenes/TapStepScript.h"

namespace wl {

class Registry;

// The part the story scripts with a letter step share: the tap step's hint and animator, and
// the letter step itself. Each hit calls `SetCheck`, which marks the letter and checks 1 s
// later; the check that finds every letter marked disarms, hides the hint and releases "Next"
// 1 s after that.
class LetterStepScript : public TapStepScript {
    WL_COMPONENT(LetterStepScript, TapStepScript)
public:
    static constexpr float kCheckDelay = 1;
    static constexpr float kNextDelay = 1;

    int _mode = -1;
    std::string letters;
    std::vector<bool> bCheckLetters;

    // Only the scripts built on it are made.
    ~LetterStepScript() override = 0;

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
    // The word in upper case, with one cleared mark per letter.
    void UpperCaseWord();
};

}  // namespace wl
