#pragma once
#include "platform/engine/core/MathTypes.h"
#include "scenes/LetterStepScript.h"

namespace wl {

// The bike story (word "BIKE"): a letter step on touch-down with controls excluded, then the
// choice of a direction by a horizontal swipe, told to the animation through "Dir".
class Bike : public LetterStepScript {
    WL_COMPONENT(Bike, LetterStepScript)
public:
    enum class DIR { BIDIR = 0, LEFT = 1, RIGHT = 2 };
    static constexpr const char* kDir = "Dir";

    Handle<GameObject> canvasSwipeGesture;
    bool bSwipeEnable = false;
    Vector2 downPointPositon;

    Bike() { letters = "BIKE"; }

    void Start() override;
    void Update() override;

    void TouchLetters();
    void ChooseDirection();

    static void Register(Registry& r);

private:
    void Swipe();
    bool down_ = false;  // the current touch went down while the swipe step was armed
};

}  // namespace wl
