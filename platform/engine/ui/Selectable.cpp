/*
 * Works out interactability afresh on each call, testing the control's own state before its
 * enclosing groups and stopping at the first refusal.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/core/Registry.h"

namespace wl {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::Register(Registry& r) {
    r.Class<Selectable>().Field("interactable", &Selectable::interactable);
}

}  // namespace wl
