#pragma once
#include "platform/engine/core/MathTypes.h"

namespace wl {

// What counts as a swipe, a drag or a pinch in the story scripts, from where a touch went
// down to where it lifted (screen pixels, y up).
class Gestures {
public:
    static constexpr float kSwipe = 100;  // pixels
    static constexpr float kPinch = 200;  // pixels the fingers must close by

    static bool SwipedLeft(Vector2 down, Vector2 up) { return up.x - down.x < -kSwipe; }
    static bool SwipedRight(Vector2 down, Vector2 up) { return up.x - down.x > kSwipe; }
    static bool SwipedUp(Vector2 down, Vector2 up) { return up.y - down.y > kSwipe; }
    // Any direction, straight-line distance.
    static bool Dragged(Vector2 down, Vector2 up);
    // The fingers are now more than kPinch closer than they were.
    static bool PinchedIn(Vector2 old1, Vector2 old2, Vector2 now1, Vector2 now2);
};

}  // namespace wl
