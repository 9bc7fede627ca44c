/*
 * Pulls the device camera's state from Services::arCamera into the scene, once on enabling and
 * again on each update; with no AR camera set, the object stays where it was.
 */
#include "platform/services/ar/ArCameraDriver.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/world/Camera.h"
#include "platform/services/Services.h"
#include "platform/services/ar/ArCamera.h"

namespace wl {

void ArCameraDriver::Follow() {
    const ArCamera* device = Services::arCamera;
    if (!device) return;
    const ArPose pose = device->Pose();
    transform()->set_position(pose.position);
    transform()->set_rotation(pose.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->fieldOfView = device->VerticalFieldOfView();
        // Assigned even when empty, so the last picture's name does not linger.
        camera->backgroundTexture = device->PictureName();
    }
}

void ArCameraDriver::Register(Registry& r) { r.Class<ArCameraDriver>(); }

}  // namespace wl
