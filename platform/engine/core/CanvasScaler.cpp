/*
 * Computes how many screen pixels one canvas unit covers. The constant mode passes scaleFactor
 * through, while the screen-size mode compares the screen with the reference resolution on both
 * axes and picks or blends the two ratios.
 */
#include "platform/engine/core/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Registry.h"

namespace wl {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    float f = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        // Guards the divisions and logarithms below against empty sizes.
        if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 ||
            referenceResolution.y <= 0)
            return 1.f;
        float rw = screen.x / referenceResolution.x, rh = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Blending in log space makes 0.5 treat doubling and halving alike.
                float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
                // With ratios 2 and 0.5 and m = 0.5 the logarithms 1 and -1 cancel out to a factor
                // of 1; a plain average would give 1.25.
                f = std::pow(2.f, Lerp(std::log2(rw), std::log2(rh), m));
                break;
            }
            // The smaller ratio keeps the whole reference area on screen; the larger one in Shrink
            // lets the canvas be no bigger than the reference.
            case ScreenMatchMode::Expand: f = std::min(rw, rh); break;
            case ScreenMatchMode::Shrink: f = std::max(rw, rh); break;
        }
    }
    // Also catches a zero or negative scaleFactor in constant mode, so callers may divide by the
    // result.
    return f > 0 ? f : 1.f;
}

void CanvasScaler::Register(Registry& r) {
    r.Class<CanvasScaler>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace wl
