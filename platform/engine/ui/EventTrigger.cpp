#include "platform/engine/ui/EventTrigger.h"

#include "platform/engine/core/Registry.h"

namespace wl {

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type,
                                       std::function<void(PointerEventData&)> fn) {
    triggers.push_back({type, {}});
    triggers.back().callback.Subscribe(std::move(fn));
    return triggers.back();
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
    // A callback may add or remove entries; run over a copy of the matching ones.
    std::vector<Event<PointerEventData&>> due;
    for (auto& t : triggers)
        if (t.eventID == type) due.push_back(t.callback);
    for (auto& ev : due) ev.Raise(e);
}

void EventTrigger::Register(Registry& r) { r.Class<EventTrigger>(); }

}  // namespace wl
