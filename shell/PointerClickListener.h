/*
 * Declares a component that implements six pointer interfaces and hands each event to a
 * replaceable callback. A caller takes the listener from Get, then assigns the fields it needs; an
 * event whose field is unset is dropped.
 */
#pragma once
#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace wl {

// Per-object pointer callbacks; each is empty until a caller sets it.
class PointerClickListener : public Component,
                             public IPointerClickHandler, public IPointerDownHandler,
                             public IPointerUpHandler, public IBeginDragHandler,
                             public IDragHandler, public IEndDragHandler {
    WL_COMPONENT(PointerClickListener, Component)
public:
    using ObjectCallback = std::function<void(GameObject*)>;
    using DragCallback = std::function<void(GameObject*, PointerEventData&)>;

    // Each field holds one callback: a second assignment replaces the first, so two users of the
    // same object's listener would displace each other.
    ObjectCallback onClick;
    ObjectCallback onClickDown;
    ObjectCallback onClickUp;
    DragCallback OnPointerBeginDrag;
    DragCallback OnPointerDrag;
    DragCallback OnPointerEndDrag;

    // The object's listener, added first when it has none.
    static PointerClickListener* Get(GameObject* object);

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    static void Register(class Registry& r);
};

}  // namespace wl
