/*
 * Passes one registry to the static Register function of each interface component class in turn,
 * keeping no state of its own, so a component class that is to be registered along with the others
 * needs its header included here and its own call in this list.
 */
#include "platform/engine/ui/UiClasses.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/core/CanvasScaler.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace wl {

void UiClasses::Register(Registry& r) {
    Canvas::Register(r);
    CanvasScaler::Register(r);
    CanvasGroup::Register(r);
    Graphic::Register(r);
    Image::Register(r);
    RawImage::Register(r);
    RectMask2D::Register(r);
    Text::Register(r);
    Selectable::Register(r);
    Button::Register(r);
    Slider::Register(r);
    EventTrigger::Register(r);
}

}  // namespace wl
