#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/services/ar/ArTrackableId.h"

namespace wl {

class ArPlane;
struct ArPlaneData;

// What changed among the detected planes in one frame.
struct ArPlanesChangedEventArgs {
    std::vector<ArPlane*> added;
    std::vector<ArPlane*> updated;
    // Still there while the event runs; their objects are destroyed right after it.
    std::vector<ArPlane*> removed;
};

// Turns the planes the cross-platform layer detects into scene objects below this one, each
// with an ArPlane, and tells subscribers once a frame what was added, updated and removed.
// While disabled, the planes stay as they are.
class ArPlaneManager : public Component {
    WL_COMPONENT(ArPlaneManager, Component)
public:
    // The prefab a plane's object is made from (a path under assets/prefabs); empty: an object
    // with an ArPlane and a PlaneVisual in their default colours.
    std::string planePrefab;

    Event<const ArPlanesChangedEventArgs&> planesChanged;

    // The plane of that id, while its object exists; null otherwise.
    ArPlane* GetPlane(ArTrackableId id) const;
    // The planes whose objects exist, by id.
    std::vector<ArPlane*> trackables() const;

    void Update() override;

    static void Register(class Registry& r);

private:
    ArPlane* Create(const ArPlaneData& data);
    std::map<ArTrackableId, Handle<ArPlane>> planes_;
};

}  // namespace wl
