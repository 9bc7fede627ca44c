/*
 * Computes where interface elements lie, from anchors, pivot, size and the chain of parents up to
 * the root canvas. LayoutOf climbs to the canvas and, on the way back, places each rectangle with
 * RectIn and accumulates origin and scale. Map then turns the result into canvas units or screen
 * pixels. Nothing is cached, so each query walks the whole chain again.
 */
#include "platform/engine/core/RectTransform.h"

#include <algorithm>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"

namespace wl {
namespace {

// An element's rectangle relative to its own pivot, and the map from that space to the root
// canvas (canvas = origin + scale * local). Rotation is not applied to layout.
struct Layout {
    Rect local;
    Vector2 origin;
    Vector2 scale{1, 1};
    bool inCanvas = false;
};

Layout LayoutOf(const RectTransform& rt, const Canvas* root) {
    const GameObject* go = rt.gameObject();
    // The root canvas ends the climb and is the one place where inCanvas becomes true; the
    // elements below inherit it.
    if (root && root->gameObject() == go) {
        Vector2 s = root->size();
        return {{0, 0, s.x, s.y}, {0, 0}, {1, 1}, true};
    }
    const RectTransform* parent =
        go && go->parent() ? dynamic_cast<const RectTransform*>(go->parent()->transform()) : nullptr;
    // A parent that has no RectTransform breaks the chain: the element is laid out in an empty
    // rectangle and counts as outside the canvas.
    Layout p = parent ? LayoutOf(*parent, root) : Layout{};
    Rect r = rt.RectIn(p.local);
    Vector2 pivotAt{r.x + r.width * rt.pivot.x, r.y + r.height * rt.pivot.y};
    Layout out;
    out.local = {r.x - pivotAt.x, r.y - pivotAt.y, r.width, r.height};
    // pivotAt is measured in the parent's space, so the parent's scale applies to it. The
    // element's own scale affects only what is inside it, which keeps its pivot in place.
    out.origin = p.origin + p.scale * pivotAt;
    out.scale = p.scale * Vector2{rt.localScale.x, rt.localScale.y};
    out.inCanvas = p.inCanvas;
    return out;
}

Rect Map(const Layout& l, float factor) {
    float x0 = l.origin.x + l.scale.x * l.local.x;
    float x1 = l.origin.x + l.scale.x * (l.local.x + l.local.width);
    float y0 = l.origin.y + l.scale.y * l.local.y;
    float y1 = l.origin.y + l.scale.y * (l.local.y + l.local.height);
    // A negative scale mirrors the rectangle; keep width and height positive.
    return {std::min(x0, x1) * factor, std::min(y0, y1) * factor, std::abs(x1 - x0) * factor,
            std::abs(y1 - y0) * factor};
}

}  // namespace

// The anchors mark out a part of the parent, sizeDelta is added to that part's size, and the pivot
// is placed within it. In an 800 by 600 parent at 0,0, centred anchors and pivot with size 100 by
// 100 and position (10, 0) give a pivot at (410, 300) and a rectangle at (360, 250). Anchors from
// 0 to 1 with sizeDelta.x -20 give a width of 780.
Rect RectTransform::RectIn(const Rect& p) const {
    float minX = p.x + p.width * anchorMin.x, minY = p.y + p.height * anchorMin.y;
    float maxX = p.x + p.width * anchorMax.x, maxY = p.y + p.height * anchorMax.y;
    float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
    float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::CanvasRect() const {
    const Canvas* root = Canvas::RootOf(gameObject());
    Layout l = LayoutOf(*this, root);
    return l.inCanvas ? Map(l, 1.f) : Rect{};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* root = Canvas::RootOf(gameObject());
    Layout l = LayoutOf(*this, root);
    // root is not null here, because inCanvas is set only when the climb reached it.
    return l.inCanvas ? Map(l, root->scaleFactor()) : Rect{};
}

// Works without a canvas too; where no parent has a rectangle, the anchors span nothing and the
// size is sizeDelta.
Vector2 RectTransform::size() const {
    Rect r = LayoutOf(*this, Canvas::RootOf(gameObject())).local;
    return {r.width, r.height};
}

// Size and position change together so that offsetMax stays put. With size 100, pivot 0.5 and
// position 0, moving offsetMin from -50 to -30 gives size 80 and position 10, and offsetMax is
// still 50.
void RectTransform::set_offsetMin(Vector2 v) {
    const Vector2 d = v - offsetMin();
    sizeDelta = sizeDelta - d;
    anchoredPosition = anchoredPosition + d * (Vector2{1, 1} - pivot);
}

// The mirror case: the position moves by the pivot's share of the growth, which leaves offsetMin
// where it was.
void RectTransform::set_offsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    sizeDelta = sizeDelta + d;
    anchoredPosition = anchoredPosition + d * pivot;
}

void RectTransform::Register(Registry& r) {
    r.Class<RectTransform>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace wl
