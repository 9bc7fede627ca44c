#pragma once
#include <functional>

#include "platform/engine/ui/EventTrigger.h"

namespace wl {

class GameObject;

// Hooks pointer-event callbacks onto any interface object through its event trigger.
class EventHelper {
public:
    using OnEvent = std::function<void(PointerEventData&)>;

    // Appends an entry; calling twice for one kind makes the callback run twice per event.
    static void SetUpEventDeletgate(GameObject* object, EventTriggerType kind, OnEvent callback);
    // Removes every entry of that kind; an object without a trigger is left alone.
    static void RemoveEvent(GameObject* object, EventTriggerType kind);
    // Switches the whole trigger; the object must already carry one.
    static void EnableEvent(GameObject* object, bool enable);
};

}  // namespace wl
