#pragma once
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"

namespace wl {

class InputState;

// The current engine's touches, primary pointer and keys (its InputState). Drivers feed raw
// state between frames; the frame loop turns it into phases at the start of each frame.
class Input {
public:
    // Drivers (window, scripted runs).
    static void SetFinger(int fingerId, Vector2 position, bool down);
    // The system took the finger away (app paused, gesture stolen): Canceled next frame.
    static void CancelFinger(int fingerId);
    static void SetKey(KeyCode key, bool down);
    static void AddScroll(Vector2 delta);

    // Touches of this frame, in the order their fingers went down.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The primary pointer seen as a mouse; only button 0 exists.
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Clears every state and queued feed.
    static void Reset();
};

}  // namespace wl
