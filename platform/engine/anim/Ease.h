#pragma once

namespace wl {

// Easing curves: each maps 0 to 0 and 1 to 1; the Back curves overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress for progress t in 0..1.
float EaseValue(Ease ease, float t);

}  // namespace wl
