#pragma once
#include "platform/engine/core/Transform.h"

namespace wl {

// Layout of an interface element inside its parent's rectangle.
class RectTransform : public Transform {
    WL_COMPONENT(RectTransform, Transform)
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // This element's rectangle, given its parent's rectangle in the same space.
    Rect RectIn(const Rect& parentRect) const;
    // Rectangle in canvas units (the root canvas's rectangle starts at 0,0); 0-size without one.
    Rect CanvasRect() const;
    // Rectangle in screen pixels, origin bottom-left, scale of this and its parents applied.
    Rect ScreenRect() const;
    // Size of the rectangle in its own units (before scale).
    Vector2 size() const;
    // The lower-left and upper-right corners relative to their anchors. Setting one moves
    // that corner only.
    Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2{1, 1} - pivot); }
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);

    static void Register(class Registry& r);
};

}  // namespace wl
