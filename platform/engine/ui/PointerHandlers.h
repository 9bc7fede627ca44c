#pragma once
#include "platform/engine/ui/PointerEventData.h"

namespace wl {

// Interfaces a component implements to hear pointer and selection events. The event system
// finds the first object, from the hit upwards, with an enabled component implementing one.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define WL_HANDLER(Name, Method)                                   \
    class Name : public virtual IEventSystemHandler {              \
    public:                                                        \
        virtual void Method(PointerEventData& eventData) = 0;      \
    };

WL_HANDLER(IPointerEnterHandler, OnPointerEnter)
WL_HANDLER(IPointerExitHandler, OnPointerExit)
WL_HANDLER(IPointerDownHandler, OnPointerDown)
WL_HANDLER(IPointerUpHandler, OnPointerUp)
WL_HANDLER(IPointerClickHandler, OnPointerClick)
WL_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag)
WL_HANDLER(IBeginDragHandler, OnBeginDrag)
WL_HANDLER(IDragHandler, OnDrag)
WL_HANDLER(IEndDragHandler, OnEndDrag)
WL_HANDLER(IDropHandler, OnDrop)
WL_HANDLER(IScrollHandler, OnScroll)
WL_HANDLER(IUpdateSelectedHandler, OnUpdateSelected)
WL_HANDLER(ISelectHandler, OnSelect)
WL_HANDLER(IDeselectHandler, OnDeselect)
WL_HANDLER(IMoveHandler, OnMove)
WL_HANDLER(ISubmitHandler, OnSubmit)
WL_HANDLER(ICancelHandler, OnCancel)
#undef WL_HANDLER

}  // namespace wl
