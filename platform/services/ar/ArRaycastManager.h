#pragma once
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/services/ar/ArRaycastHit.h"

namespace wl {

// Screen ray casts against what the cross-platform layer tracks.
class ArRaycastManager : public Component {
    WL_COMPONENT(ArRaycastManager, Component)
public:
    // The hits of the ray through screenPoint (pixels, origin bottom-left) against the kinds
    // asked for, nearest first, replacing what hits held; false when there are none.
    bool Raycast(Vector2 screenPoint, std::vector<ArRaycastHit>& hits,
                 ArTrackableType types = ArTrackableType::Planes) const;

    static void Register(class Registry& r);
};

}  // namespace wl
