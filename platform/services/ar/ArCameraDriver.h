#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

// Puts its object where the AR back end says the device's camera is, gives the object's Camera
// the device camera's field of view, and draws what the camera sees behind the world while an
// AR session shows it (Camera::backgroundTexture).
class ArCameraDriver : public Component {
    WL_COMPONENT(ArCameraDriver, Component)
public:
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

    static void Register(class Registry& r);

private:
    void Follow();
};

}  // namespace wl
