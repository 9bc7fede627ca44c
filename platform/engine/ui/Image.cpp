/*
 * Works out the sizes an image needs from its sprite: the clamped fill share, the native size of
 * its rectangle and the area it covers when the aspect is kept.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"

namespace wl {

float Image::clampedFillAmount() const { return std::clamp(fillAmount, 0.f, 1.f); }

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite) return;
    // An empty sprite rect falls back to the full width, and height is decided separately below.
    float w = sprite->rect.width > 0 ? sprite->rect.width : static_cast<float>(sprite->width);
    float h = sprite->rect.height > 0 ? sprite->rect.height : static_cast<float>(sprite->height);
    // Bringing the anchors together lets sizeDelta stand for the size itself.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {w, h};
}

Rect Image::DrawRect(const Rect& r) const {
    if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // The rectangle is wider than the sprite, so height limits it: a 100 by 50 sprite in 300 by
    // 100 becomes 200 wide, moved in by 50. In 100 by 100 the branch below gives height 50, moved
    // up by 25.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Register(Registry& r) {
    r.Class<Image>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Op("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace wl
