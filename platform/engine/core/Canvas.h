#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class GameObject;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Root of an interface tree, drawn over the screen. Canvases with a higher sortingOrder lie
// on top; equal orders stack in hierarchy order.
class Canvas : public Component {
    WL_COMPONENT(Canvas, Component)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Every rectangle drawn on it lands on whole pixels (sharp video frames and pictures).
    bool pixelPerfect = false;

    // Screen pixels per canvas unit: from a CanvasScaler on this object, else 1.
    float scaleFactor() const;
    // The canvas rectangle in its own units: the screen size divided by scaleFactor.
    Vector2 size() const;
    // The topmost canvas above or on go (nested canvases share their root's space).
    static Canvas* RootOf(const GameObject* go);

    static void Register(class Registry& r);
};

}  // namespace wl
