#pragma once
#include <cstdint>

#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace wl {

// The quit scene's content: shows the system message and offers to grant the camera
// permission (type 1) or to start over.
class QuitPanel : public Component {
    WL_COMPONENT(QuitPanel, Component)
public:
    Handle<Text> infoLabel;
    Handle<Button> okButton;
    int32_t messageType = 0;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OnOK();
    void OnBack();
    void RequirePermission();

    static void Register(class Registry& r);

private:
    void ReturnToRecordedScene();
};

}  // namespace wl
