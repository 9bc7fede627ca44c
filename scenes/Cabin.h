#pragma once
#include <string>

#include "platform/engine/core/MathTypes.h"
#include "scenes/LetterStepScript.h"

namespace wl {

// The cabin story (word "LOG"): a tap on the card, an upward swipe (any drag counts) and the
// letters L, O, G. Every step decides on release, at the release point, for a touch that went
// down outside the on-screen controls.
class Cabin : public LetterStepScript {
    WL_COMPONENT(Cabin, LetterStepScript)
public:
    static constexpr const char* kWord = "LOG";

    Vector2 downPointPositon;

    void Update() override;

    void Touch(int mode);

    static void Register(Registry& r);

private:
    void Release(Vector2 point);
    bool down_ = false;  // a touch went down outside the controls while a step was armed
};

}  // namespace wl
