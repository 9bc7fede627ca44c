/*
 * Maps progress to eased progress with one closed formula per curve and no stored state. Out
 * curves are their In curve turned around, 1 - f(1 - t), and InOut curves join two halves at 0.5.
 * Progress is not clamped here.
 */
#include "platform/engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace wl {

namespace {
constexpr float kBack = 1.70158f;  // about 10% overshoot, the usual choice
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        // u runs from -1 to 0: at t = 0 the sum is 1 - 2.70158 + 1.70158 = 0, and at t = 1 it is
        // 1.
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Whatever c is, both halves give 0.5 at t = 0.5, so the curve has no jump there.
            const float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
    }
    return t;
}

}  // namespace wl
