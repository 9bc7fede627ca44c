/*
 * Forwards screen ray casts to the layer, emptying hits first so that a reused vector shows no old
 * hits even when there is no layer.
 */
#include "platform/services/ar/ArRaycastManager.h"

#include "platform/engine/core/Registry.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArLayer.h"

namespace wl {

bool ArRaycastManager::Raycast(Vector2 screenPoint, std::vector<ArRaycastHit>& hits,
                               ArTrackableType types) const {
    hits.clear();
    if (!Services::arLayer) return false;
    return Services::arLayer->Raycast(screenPoint, types, hits) && !hits.empty();
}

void ArRaycastManager::Register(Registry& r) { r.Class<ArRaycastManager>(); }

}  // namespace wl
