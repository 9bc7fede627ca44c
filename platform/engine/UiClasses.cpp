/*
 * Hands one registry to the UI component classes in turn, and each adds its own description to it.
 * No fields or operations are listed here, so a new UI class brings its own Register and gets a
 * call in this function.
 */
#include "platform/engine/UiClasses.h"

#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/CanvasScaler.h"
#include "platform/engine/EventTrigger.h"
#include "platform/engine/Graphic.h"
#include "platform/engine/Image.h"
#include "platform/engine/RawImage.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Selectable.h"
#include "platform/engine/Slider.h"
#include "platform/engine/Text.h"

namespace wl {

void UiClasses::Register(Registry& r) {
    Canvas::Register(r);
    CanvasScaler::Register(r);
    CanvasGroup::Register(r);
    Graphic::Register(r);
    Image::Register(r);
    RawImage::Register(r);
    Text::Register(r);
    Selectable::Register(r);
    Button::Register(r);
    Slider::Register(r);
    EventTrigger::Register(r);
}

}  // namespace wl
