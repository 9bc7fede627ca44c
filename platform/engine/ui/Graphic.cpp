/*
 * Gives a graphic access to its rectangle and root canvas, and decides whether a screen point hits
 * it. Raycast runs the cheap flag checks first, then the rectangle, then the mask area.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/RectMask2D.h"

namespace wl {

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Canvas* Graphic::canvas() const { return Canvas::RootOf(gameObject()); }

bool Graphic::Raycast(Vector2 p) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    auto* rt = rectTransform();
    if (!rt || !rt->ScreenRect().Contains(p)) return false;
    Rect clip;  // what a mask hides cannot be touched either
    // ClipAt must run first because it fills clip; when it returns false, clip is ignored and the
    // rectangle test alone decides.
    return !RectMask2D::ClipAt(gameObject(), clip) || clip.Contains(p);
}

void Graphic::Register(Registry& r) {
    r.Class<Graphic>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace wl
