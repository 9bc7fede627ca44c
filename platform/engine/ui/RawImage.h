#pragma once
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace wl {

// Draws a texture by name, such as a video player's render target.
class RawImage : public Graphic {
    WL_COMPONENT(RawImage, Graphic)
public:
    std::string texture;           // texture or render target name
    Rect uvRect{0, 0, 1, 1};       // part of the texture shown
    // Fill the rectangle at the texture's own aspect, cropping the overflow evenly: a clip
    // shown in a box whose shape changes (a panel growing) is never stretched.
    bool cropToAspect = false;

    // The part of the texture drawn into a rectangle of the given size: uvRect, narrowed
    // around its centre to the rectangle's aspect when cropToAspect is set.
    Rect ShownUv(float rectWidth, float rectHeight, int textureWidth, int textureHeight) const;

    static void Register(class Registry& r);
};

}  // namespace wl
