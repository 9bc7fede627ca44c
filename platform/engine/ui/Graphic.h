#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/MathTypes.h"

namespace wl {

class RectTransform;
class Canvas;

// Base of everything drawn on a canvas; only graphics are hit by the pointer.
class Graphic : public Component {
    WL_COMPONENT(Graphic, Component)
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether a pointer at this screen point hits this graphic (active, a target, inside).
    virtual bool Raycast(Vector2 screenPoint) const;

    static void Register(class Registry& r);
};

}  // namespace wl
