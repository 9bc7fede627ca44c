/*
 * Works out what the canvas groups above an object do to it. The three queries share Walk, which
 * climbs from the object itself to the root, and each passes a function that gathers its value and
 * says whether to go on. With no enabled group the defaults stand: alpha 1, interactable, blocking
 * raycasts.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"

namespace wl {
namespace {

// Visits each enabled group from go upwards until fn returns false or a group ignores its
// parents.
template <class F>
void Walk(const GameObject* go, F&& fn) {
    for (; go; go = go->parent()) {
        for (auto& c : go->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || g->destroyed() || !g->enabled()) continue;
            if (!fn(*g) || g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1;
    // Alphas multiply: 0.5 inside a parent of 0.5 gives 0.25.
    Walk(go, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
    bool on = true;
    // The assigned value is also the answer to Walk, so the first group that is off settles the
    // result and ends the climb.
    Walk(go, [&](const CanvasGroup& g) { return on = g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    bool on = true;
    Walk(go, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
    return on;
}

void CanvasGroup::Register(Registry& r) {
    r.Class<CanvasGroup>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace wl
