#include "scenes/Gestures.h"

#include <cmath>

namespace wl {

namespace {
float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

bool Gestures::Dragged(Vector2 down, Vector2 up) { return Distance(down, up) > kSwipe; }

bool Gestures::PinchedIn(Vector2 old1, Vector2 old2, Vector2 now1, Vector2 now2) {
    return Distance(now1, now2) < Distance(old1, old2) - kPinch;
}

}  // namespace wl
