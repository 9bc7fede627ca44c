#pragma once
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "scenes/StoryInput.h"

namespace wl {

class Animator;
class Registry;
class Text;

// The part the story scripts built on tap steps share: the hint with its label, the one
// animator that hears "Next", and a tap step on touch-down whose hit goes to `Hit`. By
// default only a collider named exactly `touchName` completes the step.
class TapStepScript : public Component {
    WL_COMPONENT(TapStepScript, Component)
public:
    Handle<GameObject> canvasTouchGesture;
    Handle<Text> gestureLable;
    bool bTouchEnable = false;
    Handle<Animator> animator;
    std::string touchName;

    // Only the scripts built on it are made.
    ~TapStepScript() override = 0;

    // Disarms, finds the animator and the hint's label, and hides the hint.
    void Start() override;
    void Update() override;

    static void Register(Registry& r);

protected:
    // Arms a tap step on target: "Next" false, the hint shown (its label as it is).
    void ArmTap(const std::string& target);
    // A touch-down hit while armed.
    virtual void Hit(GameObject* hit);
    // The object this frame's tap (as the variant counts one) hits while a step is armed.
    GameObject* ArmedHit(StoryInput::Variant variant) const;
    // A tap step whose target the hit's name contains: writes "Hit: " with the name and
    // completes the step on a match.
    bool ContainsStep(GameObject* hit, const std::string& target);
    // The step done: the hit object's sound (if there is an object), hint hidden, "Next" true,
    // disarmed.
    void CompleteStep(GameObject* hit);
    // "Next" on the story's animator (a script that keeps several sets them all).
    virtual void SetNext(bool value);
};

}  // namespace wl
