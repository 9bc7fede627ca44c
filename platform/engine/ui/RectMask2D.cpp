/*
 * Finds a clip rectangle by walking from an object up through its parents and intersecting the
 * screen rectangles of the enabled masks met on the way. No result is stored here, so a mask
 * switched off stops counting at the next call.
 */
#include "platform/engine/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"

namespace wl {

bool RectMask2D::ClipAt(const GameObject* go, Rect& clip) {
    bool any = false;
    for (; go; go = go->parent()) {
        auto* mask = go->GetComponent<RectMask2D>();
        auto* rt = dynamic_cast<const RectTransform*>(go->transform());
        if (!mask || !mask->enabled() || !rt) continue;
        Rect r = rt->ScreenRect();
        // The first mask found replaces whatever clip held; when none is found, clip stays
        // untouched.
        clip = any ? Overlap(r, clip) : r;
        any = true;
    }
    return any;
}

Rect RectMask2D::Overlap(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void RectMask2D::Register(Registry& r) { r.Class<RectMask2D>(); }

}  // namespace wl
