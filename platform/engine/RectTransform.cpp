/*
 * Computes a rectangle from its parent's and registers the layout fields it is derived from.
 */
#include "platform/engine/RectTransform.h"

#include "platform/engine/Registry.h"

namespace wl {

// sizeDelta is added to the span between the anchors, and the pivot places the result. Parent 0,
// 0, 200, 100 with anchors 0 to 1, pivot 0.5, sizeDelta -20, -10 and no offset gives 10, 5, 180,
// 90.
Rect RectTransform::RectIn(const Rect& p) const {
    float minX = p.x + p.width * anchorMin.x, minY = p.y + p.height * anchorMin.y;
    float maxX = p.x + p.width * anchorMax.x, maxY = p.y + p.height * anchorMax.y;
    float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
    float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

void RectTransform::Register(Registry& r) {
    r.Class<RectTransform>()
        .Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace wl
