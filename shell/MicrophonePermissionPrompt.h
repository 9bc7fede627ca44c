#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

// Asks for the microphone whenever the primary pointer goes down.
class MicrophonePermissionPrompt : public Component {
    WL_COMPONENT(MicrophonePermissionPrompt, Component)
public:
    void Update() override;

    static void Register(class Registry& r);
};

}  // namespace wl
