/*
 * Lets a UI control react only while its own flag, its active state and the canvas groups at its
 * object all allow it.
 */
#include "platform/engine/Selectable.h"

#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Registry.h"

namespace wl {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::Register(Registry& r) {
    r.Class<Selectable>().Field("interactable", &Selectable::interactable);
}

}  // namespace wl
