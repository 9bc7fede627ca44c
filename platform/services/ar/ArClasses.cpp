/*
 * Hands one registry to the AR components, each of which describes itself in its own Register. A
 * new component needs its line here before scenes set up through this call can name it.
 */
#include "platform/services/ar/ArClasses.h"

#include "platform/engine/core/Registry.h"
#include "platform/services/ar/ArCameraDriver.h"
#include "platform/services/ar/ArPlane.h"
#include "platform/services/ar/ArPlaneManager.h"
#include "platform/services/ar/ArRaycastManager.h"
#include "platform/services/ar/ArSession.h"
#include "platform/services/ar/MakerPlaneVisualizer.h"
#include "platform/services/ar/PlaneVisual.h"

namespace wl {

void ArClasses::Register(Registry& r) {
    ArSession::Register(r);
    ArPlane::Register(r);
    ArPlaneManager::Register(r);
    ArRaycastManager::Register(r);
    ArCameraDriver::Register(r);
    PlaneVisual::Register(r);
    MakerPlaneVisualizer::Register(r);
}

}  // namespace wl
