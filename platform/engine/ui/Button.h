#pragma once
#include "platform/engine/core/ActionList.h"
#include "platform/engine/ui/Selectable.h"

namespace wl {

// Runs onClick when a click completes on it, or on submit while selected.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    WL_COMPONENT(Button, Selectable)
public:
    ActionList onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(PointerEventData& eventData) override;
    // Clicks the button from code (scripts), honouring interactable.
    void Press();

    static void Register(class Registry& r);
};

}  // namespace wl
