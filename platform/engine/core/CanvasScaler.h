#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Chooses its canvas's scale factor so a layout made for referenceResolution fits the screen.
class CanvasScaler : public Component {
    WL_COMPONENT(CanvasScaler, Component)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size mode
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
    float referencePixelsPerUnit = 100;

    // Screen pixels per canvas unit for a screen of that size; never 0.
    float ComputeScaleFactor(Vector2 screen) const;

    static void Register(class Registry& r);
};

}  // namespace wl
