#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/input/Touch.h"

namespace wl {

class Animator;
class DialogueBase;
class Registry;

// The pie story: a pinch step (two fingers closing by more than 200 pixels; the dialogue's
// two-finger scaling is off meanwhile) and the phone keypad, whose right number releases the
// story.
class Pie : public Component {
    WL_COMPONENT(Pie, Component)
public:
    Handle<GameObject> phoneCanvas;
    Handle<GameObject> gestureCanvas;
    bool bTouchEnable = false;
    bool bSupportScaleOpr = false;
    Handle<Animator> animator;
    Handle<DialogueBase> dialogueBase;
    Touch oldTouch1, oldTouch2;

    void Start() override;
    void Update() override;

    void PinchAction();
    void ShowPhone();
    void DialCompleted();

    static void Register(Registry& r);
};

}  // namespace wl
