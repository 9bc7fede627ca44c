/*
 * Collects the graphics under a point by walking the scene tree from each root. Walker gathers
 * hits per root canvas in drawing order, parents before children; Raycast then sorts the canvases
 * front to back and reads each one's hits backwards, so the first result is the topmost. The
 * returned pointers are not owned.
 */
#include "platform/engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/engine/core/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/core/Scene.h"

namespace wl {
namespace {

struct CanvasHits {
    int sortingOrder = 0;
    int hierarchyIndex = 0;
    std::vector<Graphic*> hits;  // in drawing order
};

struct Walker {
    Vector2 point;
    std::vector<CanvasHits> canvases;

    // slot: the root canvas this object draws into, or -1 outside any canvas.
    void Visit(const GameObject* go, int slot) {
        // Checking activeSelf is enough, because the walk never descends below an inactive parent.
        if (go->destroyed() || !go->activeSelf()) return;
        if (auto* c = go->GetComponent<Canvas>()) {
            // A switched-off canvas hides everything below it.
            if (!c->enabled()) return;
            // Only the outermost canvas opens a slot; a nested one adds its hits to that slot, and
            // its own sortingOrder is not read.
            if (slot < 0) {
                slot = static_cast<int>(canvases.size());
                canvases.push_back({c->sortingOrder, slot, {}});
            }
        }
        if (slot >= 0)
            for (auto& comp : go->components()) {
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (g && !g->destroyed() && g->Raycast(point) && CanvasGroup::BlocksRaycastsAt(go))
                    canvases[slot].hits.push_back(g);
            }
        for (auto& ch : go->children()) Visit(ch.get(), slot);
    }
};

}  // namespace

std::vector<Graphic*> GraphicRaycaster::Raycast(const Scene* scene, Vector2 p) {
    std::vector<Graphic*> out;
    if (!scene) return out;
    Walker w{p, {}};
    for (auto& root : scene->roots()) w.Visit(root.get(), -1);
    std::stable_sort(w.canvases.begin(), w.canvases.end(),
                     [](const CanvasHits& a, const CanvasHits& b) {
                         // Higher order comes first, and on a tie the canvas found later: orders
                         // 0, 5, 5 come out as indices 2, 1, 0.
                         if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                         return a.hierarchyIndex > b.hierarchyIndex;
                     });
    for (auto& c : w.canvases) out.insert(out.end(), c.hits.rbegin(), c.hits.rend());
    return out;
}

}  // namespace wl
