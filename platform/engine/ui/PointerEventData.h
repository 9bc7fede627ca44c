#pragma once
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MathTypes.h"
#include "platform/engine/core/Object.h"

namespace wl {

enum class MoveDirection { None, Left, Up, Right, Down };

// One pointer's state as the event system sees it; handed to every handler. Object
// references are handles, so a handler that destroys an object leaves no dangling pointer.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the pointer went down
    Vector2 scrollDelta;
    MoveDirection moveDir = MoveDirection::None;

    Handle<GameObject> pointerCurrentRaycast;  // topmost graphic under the pointer
    Handle<GameObject> pointerEnter;           // object that received enter
    Handle<GameObject> pointerPress;           // handler of down/up/click
    Handle<GameObject> rawPointerPress;        // graphic hit at press time
    Handle<GameObject> pointerDrag;            // handler of the drag
    Handle<GameObject> selectedObject;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    // A handler that consumed the event marks it used.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace wl
