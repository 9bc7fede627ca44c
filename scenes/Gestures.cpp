/*
 * Decides drags and pinches by comparing straight-line distances.
 */
#include "scenes/Gestures.h"

namespace wl {

bool Gestures::Dragged(Vector2 down, Vector2 up) { return (up - down).Magnitude() > kSwipe; }

bool Gestures::PinchedIn(Vector2 old1, Vector2 old2, Vector2 now1, Vector2 now2) {
    // Fingers 500 apart must end less than 300 apart; exactly 300 is not enough.
    return (now1 - now2).Magnitude() < (old1 - old2).Magnitude() - kPinch;
}

}  // namespace wl
