/*
 * Lets code attach callbacks to the interface events of one object without a handler class of its
 * own. ExecuteEvents finds handlers by casting components to the interface of an event; this
 * component implements one for each kind in EventTriggerType, and each override passes its kind to
 * Run. Run picks the matching entries out of triggers and raises them with the same event data, so
 * a callback sees what earlier ones changed in it.
 */
#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace wl {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll,
    UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag,
    Submit, Cancel
};

// Runs code-set callbacks for any event kind on its object. Entries run in list order; two
// entries of one kind both run.
class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler,
                     public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler, public IDragHandler, public IDropHandler,
                     public IScrollHandler, public IUpdateSelectedHandler,
                     public ISelectHandler, public IDeselectHandler, public IMoveHandler,
                     public IInitializePotentialDragHandler, public IBeginDragHandler,
                     public IEndDragHandler, public ISubmitHandler, public ICancelHandler {
    WL_COMPONENT(EventTrigger, Component)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };
    // Add returns a reference into this vector, so a later Add may reallocate and leave it
    // dangling; use the entry at once.
    std::vector<Entry> triggers;


    // Appends an entry of that kind running fn; returns the entry.
    Entry& Add(EventTriggerType type, std::function<void(PointerEventData&)> fn);

    // The lookup checks only the interface, so an enabled trigger counts as a handler of every
    // kind here, even one with no entry. A search going upwards stops at this object: with just a
    // PointerClick entry, a drag also ends here and does not reach a draggable parent.
    void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
    void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
    void OnDrop(PointerEventData& e) override { Run(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Run(EventTriggerType::Scroll, e); }
    void OnUpdateSelected(PointerEventData& e) override { Run(EventTriggerType::UpdateSelected, e); }
    void OnSelect(PointerEventData& e) override { Run(EventTriggerType::Select, e); }
    void OnDeselect(PointerEventData& e) override { Run(EventTriggerType::Deselect, e); }
    void OnMove(PointerEventData& e) override { Run(EventTriggerType::Move, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Run(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
    void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }
    void OnSubmit(PointerEventData& e) override { Run(EventTriggerType::Submit, e); }
    void OnCancel(PointerEventData& e) override { Run(EventTriggerType::Cancel, e); }

    static void Register(class Registry& r);

private:
    // Copies the matching callbacks before raising the first, so an entry added by a callback
    // waits for the next event and one removed still runs this time.
    void Run(EventTriggerType type, PointerEventData& e);
};

}  // namespace wl
