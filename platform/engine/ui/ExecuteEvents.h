#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace wl {

// Delivery of one event kind to the components of one object.
class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || go->destroyed() || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (!c->destroyed() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    // The first object from go upwards that can handle H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (; go; go = go->parent())
            if (CanHandle<H>(go)) return go;
        return nullptr;
    }

    // Calls every enabled H on go; true when at least one ran.
    template <class H>
    static bool Execute(GameObject* go, PointerEventData& data,
                        void (H::*fn)(PointerEventData&)) {
        if (!CanHandle<H>(go)) return false;
        // Handlers may add or remove components; collect handles first.
        std::vector<Handle<Component>> targets;
        for (auto& c : go->components())
            if (!c->destroyed() && c->enabled() && dynamic_cast<H*>(c.get()))
                targets.emplace_back(c.get());
        for (auto& h : targets) {
            Component* c = h.Get();
            if (c && !c->destroyed() && c->isActiveAndEnabled()) (dynamic_cast<H*>(c)->*fn)(data);
        }
        return true;
    }

    // Execute on the first capable object from go upwards; returns that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                        void (H::*fn)(PointerEventData&)) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, data, fn);
        return target;
    }
};

}  // namespace wl
