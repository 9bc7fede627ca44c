/*
 * Finds the rect transform and root canvas a graphic belongs to and answers hit tests against its
 * screen rectangle.
 */
#include "platform/engine/Graphic.h"

#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"

namespace wl {

RectTransform* Graphic::rectTransform() const {
    // Null without a game object or with a plain transform, which Raycast then treats as a miss.
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Canvas* Graphic::canvas() const { return Canvas::RootOf(gameObject()); }

bool Graphic::Raycast(Vector2 p) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    auto* rt = rectTransform();
    return rt && rt->ScreenRect().Contains(p);
}

void Graphic::Register(Registry& r) {
    r.Class<Graphic>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace wl
