#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

// Inside the AR scene: asks for the camera and, when it was refused for good, offers the
// system settings. Acts on its own panel object.
class PermissionPanel : public Component {
    WL_COMPONENT(PermissionPanel, Component)
public:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void CheckCamRights();
    void OnSetting();
    void OnClose();

    static void Register(class Registry& r);
};

}  // namespace wl
