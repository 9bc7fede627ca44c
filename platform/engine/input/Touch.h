#pragma once
#include "platform/engine/core/MathTypes.h"

namespace wl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame; positions in screen pixels, origin bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    float deltaTime = 0;    // time since the previous change
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

}  // namespace wl
