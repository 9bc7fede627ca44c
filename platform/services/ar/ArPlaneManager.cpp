/*
 * Takes the layer's plane changes on each update and mirrors them in child objects, with planes_
 * leading from an id to a handle on its ArPlane. Additions come first, then updates, then
 * removals. Subscribers hear of all three in one event, and the removed objects are destroyed only
 * after it.
 */
#include "platform/services/ar/ArPlaneManager.h"

#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArLayer.h"
#include "platform/services/ar/ArPlane.h"
#include "platform/services/ar/ArPrefab.h"
#include "platform/services/ar/PlaneVisual.h"

namespace wl {

ArPlane* ArPlaneManager::GetPlane(ArTrackableId id) const {
    auto it = planes_.find(id);
    return it == planes_.end() ? nullptr : it->second.Get();
}

std::vector<ArPlane*> ArPlaneManager::trackables() const {
    std::vector<ArPlane*> out;
    for (const auto& [id, plane] : planes_)
        if (ArPlane* p = plane.Get()) out.push_back(p);
    return out;
}

ArPlane* ArPlaneManager::Create(const ArPlaneData& data) {
    const std::string name = "Plane " + (data.name.empty() ? data.id.ToString() : data.name);
    GameObject* go = nullptr;
    if (!planePrefab.empty()) {
        go = ArPrefab::Instantiate(planePrefab, gameObject());
        if (!go) Log::Error("ArPlaneManager: plane prefab '{0}' gave nothing", planePrefab);
    }
    // Also reached when the prefab gave nothing, so a bad path still yields a default plane.
    if (!go) {
        go = gameObject()->AddChild(std::make_unique<GameObject>(name));
        go->AddComponent<PlaneVisual>();
    }
    go->name = name;
    auto* plane = go->GetComponent<ArPlane>();
    // A prefab may bring its own ArPlane, which is then used instead of adding a second.
    if (!plane) plane = go->AddComponent<ArPlane>();
    plane->Apply(data);
    planes_[data.id] = plane;
    return plane;
}

void ArPlaneManager::Update() {
    ArLayer* layer = Services::arLayer;
    if (!layer) return;
    std::vector<ArPlaneData> added, updated;
    std::vector<ArTrackableId> removed;
    layer->GetPlaneChanges(added, updated, removed);
    if (added.empty() && updated.empty() && removed.empty()) return;

    ArPlanesChangedEventArgs args;
    for (const ArPlaneData& d : added) args.added.push_back(Create(d));
    for (const ArPlaneData& d : updated) {
        // An update for an unknown id, or for a plane whose object has gone, is dropped.
        if (ArPlane* p = GetPlane(d.id)) {
            p->Apply(d);
            args.updated.push_back(p);
        }
    }
    for (ArTrackableId id : removed) {
        auto it = planes_.find(id);
        if (it == planes_.end()) continue;
        if (ArPlane* p = it->second.Get()) args.removed.push_back(p);
        // Unlisted before the event, so GetPlane no longer finds the plane while subscribers still
        // get it in args.removed.
        planes_.erase(it);
    }
    planesChanged.Raise(args);
    // A subscriber may have destroyed the object during the event already.
    for (ArPlane* p : args.removed)
        if (!p->gameObject()->destroyed()) wl::Destroy(p->gameObject());
}

void ArPlaneManager::Register(Registry& r) {
    r.Class<ArPlaneManager>().Field("planePrefab", &ArPlaneManager::planePrefab);
}

}  // namespace wl
