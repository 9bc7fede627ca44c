#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class GameObject;

// Clips what its object and everything below it draw to its rectangle (scroll views,
// carousels). Nested masks clip to the overlap of their rectangles.
class RectMask2D : public Component {
    WL_COMPONENT(RectMask2D, Component)
public:
    // The screen rectangle go's graphics are clipped to: the overlap of the enabled masks on go
    // and its ancestors. False when no mask applies.
    static bool ClipAt(const GameObject* go, Rect& clip);
    // The overlap of two rectangles (0 size when they do not meet).
    static Rect Overlap(const Rect& a, const Rect& b);

    static void Register(class Registry& r);
};

}  // namespace wl
