#pragma once
#include "scenes/LetterStepScript.h"

namespace wl {

// The giant story (word "GI"): one letter step on touch-down with the on-screen controls
// excluded; the hint keeps the label the content gave it.
class Giant : public LetterStepScript {
    WL_COMPONENT(Giant, LetterStepScript)
public:
    Giant() { letters = "GI"; }

    void Start() override;
    void Update() override;

    void TouchLetters();

    static void Register(Registry& r);
};

}  // namespace wl
