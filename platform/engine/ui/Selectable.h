#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace wl {

// Base of controls the child can operate. It takes the press of a pointer (so a handler
// above it does not), and a press selects it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    WL_COMPONENT(Selectable, Component)
public:
    bool interactable = true;

    // Interactable itself, enabled, and not switched off by an enclosing CanvasGroup.
    bool IsInteractable() const;
    // Visual state for drawing: a pointer holds it down, or hovers over it.
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }

    void OnPointerDown(PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(PointerEventData&) override { pressed_ = false; }
    void OnPointerEnter(PointerEventData&) override { hovered_ = true; }
    void OnPointerExit(PointerEventData&) override { hovered_ = false; }
    void OnSelect(PointerEventData&) override {}
    void OnDeselect(PointerEventData&) override {}
    void OnDisable() override { pressed_ = hovered_ = false; }

    static void Register(class Registry& r);

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace wl
