#pragma once
#include <string>

#include "platform/engine/core/MathTypes.h"
#include "scenes/LetterStepScript.h"

namespace wl {

// The bed-and-sled story (words "BED" and "SLED"): the letters of "BED" in any order, a drag,
// and "SLED" in four taps. The four taps are judged at once: all four letters tell the
// animation through "Result" (1, a second later), anything else starts the word again.
class BedSled : public LetterStepScript {
    WL_COMPONENT(BedSled, LetterStepScript)
public:
    static constexpr const char* kBed = "BED";
    static constexpr const char* kSled = "SLED";
    static constexpr const char* kResult = "Result";
    static constexpr int kSledTaps = 4;

    Handle<GameObject> canvasDragGesture;
    Handle<Text> touchGestureLabel;
    bool bDragEnable = false;
    std::string touchLetter;
    int tapCount = 0;
    Vector2 downPointPositon;

    BedSled() { letters = kBed; }

    void Start() override;
    void Update() override;

    void TouchLetters(const std::string& word);
    void Drag();
    // "SLED" releases the animation with "Result" = 1 where the other words set "Next".
    void Next();

    static void Register(Registry& r);

private:
    void Tap();
    void SledTap(GameObject* hit);
    void DragInput();
    void SetResult(int value);
    bool down_ = false;  // the current touch went down while the drag step was armed
};

}  // namespace wl
