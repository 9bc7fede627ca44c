#include "platform/engine/ui/RawImage.h"

#include "platform/engine/core/Registry.h"

namespace wl {

Rect RawImage::ShownUv(float rectWidth, float rectHeight, int textureWidth,
                       int textureHeight) const {
    if (!cropToAspect || rectWidth <= 0 || rectHeight <= 0 || textureWidth <= 0 ||
        textureHeight <= 0 || uvRect.width <= 0 || uvRect.height <= 0)
        return uvRect;
    // Aspect of the uvRect part in pixels against the rectangle's.
    float shown = uvRect.width * static_cast<float>(textureWidth) /
                  (uvRect.height * static_cast<float>(textureHeight));
    float box = rectWidth / rectHeight;
    Rect uv = uvRect;
    if (shown > box) {  // too wide: keep the middle columns
        uv.width = uvRect.width * box / shown;
        uv.x += (uvRect.width - uv.width) * 0.5f;
    } else {  // too tall: keep the middle rows
        uv.height = uvRect.height * shown / box;
        uv.y += (uvRect.height - uv.height) * 0.5f;
    }
    return uv;
}

void RawImage::Register(Registry& r) {
    r.Class<RawImage>()
        .Field("texture", &RawImage::texture)
        .Field("cropToAspect", &RawImage::cropToAspect);
}

}  // namespace wl
