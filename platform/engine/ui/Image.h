#pragma once
#include <memory>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

namespace wl {

// A sprite drawn into its rectangle, whole or partly filled (progress bars, wipes).
class Image : public Graphic {
    WL_COMPONENT(Image, Graphic)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method: horizontal Left/Right, vertical Bottom/Top, radial
    // corners or edges counted from bottom(-left) anticlockwise.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1, clamped when drawn
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float clampedFillAmount() const;
    // Sets the rectangle's size to the sprite's pixel size.
    void SetNativeSize();
    // The part of rect the sprite covers: rect itself, or with preserveAspect the largest
    // centred rectangle of the sprite's aspect.
    Rect DrawRect(const Rect& rect) const;

    static void Register(class Registry& r);
};

}  // namespace wl
