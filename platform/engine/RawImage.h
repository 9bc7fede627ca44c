#pragma once
#include <string>

#include "platform/engine/Graphic.h"

namespace wl {

// Draws a texture by name, such as a video player's render target.
class RawImage : public Graphic {
    WL_COMPONENT(RawImage)
public:
    std::string texture;           // texture or render target name
    Rect uvRect{0, 0, 1, 1};       // part of the texture shown

    static void Register(class Registry& r);
};

}  // namespace wl
