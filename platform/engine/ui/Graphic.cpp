#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"

namespace wl {

RectTransform* Graphic::rectTransform() const {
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
