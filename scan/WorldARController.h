#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/LockFreeEvent.h"
#include "platform/services/ar/MakerPlane.h"

namespace wl {

// The planes of the device maker's AR engine: a visual for every plane found while planes are
// shown, and an event while a plane large enough to stand a story on exists.
class WorldARController : public Component {
    WL_COMPONENT(WorldARController, Component)
public:
    // Both extents of a usable plane exceed this, in metres.
    static constexpr float kUsableExtent = 0.5f;

    // The plane-visual template: a prefab path (under assets/prefabs).
    std::string planeVisualTemplate;
    std::vector<MakerPlane> newPlanes, planes;
    std::vector<Handle<GameObject>> planeGoList;
    // Raised every physics step while a usable plane exists; any thread may subscribe.
    LockFreeEvent<> RecogizedPlaneEvent;
    bool showPlane = false;

    void Update() override;
    void FixedUpdate() override;

    static void Register(class Registry& r);

private:
    void CreateVisual(const MakerPlane& plane);
};

}  // namespace wl
