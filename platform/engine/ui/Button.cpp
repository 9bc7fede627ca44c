/*
 * Routes pointer clicks and submits through Press, so both invoke onClick only while
 * IsInteractable holds, as calls from code do.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit(PointerEventData&) { Press(); }

void Button::Register(Registry& r) {
    r.Class<Button>().Field("onClick", &Button::onClick).Op("Press", &Button::Press);
}

}  // namespace wl
