#pragma once
#include <string>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Component.h"
#include "platform/services/ar/ArSessionState.h"

namespace wl {

// The cross-platform AR layer's session in a scene: while this is enabled on an active object,
// the layer runs a session as soon as the device is ready. The static calls are the layer's
// availability check and service installation, shaped for routines to await:
//   co_await ArSession::CheckAvailability();
//   if (ArSession::state() == ArSessionState::NeedsInstall) co_await ArSession::Install();
// Without a layer (Services::arLayer unset) the device is Unsupported.
class ArSession : public Component {
    WL_COMPONENT(ArSession, Component)
public:
    void OnEnable() override;
    void OnDisable() override;

    static ArSessionState state();
    // Asks the layer whether the device runs AR; finishes once the answer is in state().
    static AsyncOperationPtr CheckAvailability();
    // Installs the device's AR service when state() is NeedsInstall; finishes once that ended
    // (state() then says how). In any other state it finishes at once.
    static AsyncOperationPtr Install();
    // The layer's name and the name of the device's AR service it runs on.
    static std::string LayerName();
    static std::string ServiceName();

    static void Register(class Registry& r);
};

}  // namespace wl
