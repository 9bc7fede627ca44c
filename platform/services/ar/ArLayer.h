#pragma once
#include <string>
#include <vector>

#include "platform/engine/core/MathTypes.h"
#include "platform/services/ar/ArPlaneData.h"
#include "platform/services/ar/ArRaycastHit.h"
#include "platform/services/ar/ArSessionState.h"

namespace wl {

// The device side of the cross-platform AR layer: availability and installation of the
// device's AR service, the session, the planes it detects and screen ray casts against them.
// The app reaches it through the ArSession, ArPlaneManager and ArRaycastManager components.
// Main thread only; answers that take time arrive on later frames (poll state()).
class ArLayer {
public:
    virtual ~ArLayer() = default;

    // The layer's own name and the name of the device's AR service it runs on.
    virtual std::string Name() const = 0;
    virtual std::string ServiceName() const = 0;

    virtual ArSessionState state() const = 0;
    // Starts an availability check; its answer moves state() on a later frame. While one runs,
    // availabilityChecking() is true.
    virtual void BeginAvailabilityCheck() = 0;
    virtual bool availabilityChecking() const = 0;
    // From NeedsInstall: installs the AR service (Installing, then the outcome on a later
    // frame: Ready, or NeedsInstall again when the user declined). Elsewhere nothing happens.
    virtual void BeginInstall() = 0;
    // A session runs while it is enabled and the device is Ready (an enabled session also
    // starts the availability check when none was made).
    virtual void SetSessionEnabled(bool enabled) = 0;

    // Changes of the detected planes since the last call: new ones, changed ones, and the ids
    // of those no longer tracked. One consumer (the scene's plane manager).
    virtual void GetPlaneChanges(std::vector<ArPlaneData>& added, std::vector<ArPlaneData>& updated,
                                 std::vector<ArTrackableId>& removed) = 0;
    // Hits of the ray through a screen point (pixels, origin bottom-left) against the kinds of
    // trackable asked for, nearest first; false when there are none.
    virtual bool Raycast(Vector2 screenPoint, ArTrackableType types,
                         std::vector<ArRaycastHit>& hits) const = 0;
};

}  // namespace wl
