/*
 * Manages the entries in an object's EventTrigger. Setting up an event creates the trigger on
 * first use, while removing and enabling work only with one that exists. A null object is
 * tolerated throughout.
 */
#include "shell/EventHelper.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace wl {

void EventHelper::SetUpEventDeletgate(GameObject* object, EventTriggerType kind,
                                      OnEvent callback) {
    if (!object) return;
    EventTrigger::Entry entry;
    entry.eventID = kind;
    // The lambda holds its own copy of the callback, so the caller's may go away. An empty
    // callback is skipped, since calling an empty std::function throws.
    entry.callback += [callback](PointerEventData& e) {
        if (callback) callback(e);
    };
    // An existing trigger is reused, so entries added earlier stay in place beside the new one.
    EventTrigger* trigger = object->GetComponent<EventTrigger>();
    if (!trigger) trigger = object->AddComponent<EventTrigger>();
    trigger->triggers.push_back(std::move(entry));
}

void EventHelper::RemoveEvent(GameObject* object, EventTriggerType kind) {
    EventTrigger* trigger = object ? object->GetComponent<EventTrigger>() : nullptr;
    if (!trigger) return;
    auto& list = trigger->triggers;
    // Walk from the front; after a removal the next entry has moved into this place.
    for (size_t i = 0; i < list.size();) {
        if (list[i].eventID == kind) list.erase(list.begin() + static_cast<long>(i));
        else ++i;
    }
}

void EventHelper::EnableEvent(GameObject* object, bool enable) {
    EventTrigger* trigger = object ? object->GetComponent<EventTrigger>() : nullptr;
    if (!trigger) {
        Log::Error("EventHelper::EnableEvent: {0} has no event trigger",
                   object ? object->name : std::string("(null)"));
        return;
    }
    trigger->set_enabled(enable);
}

}  // namespace wl
