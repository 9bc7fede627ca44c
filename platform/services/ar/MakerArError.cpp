/*
 * Gives an engine error its enumerator's spelling as a string literal, success included, which
 * reads "None". A new error needs its own case here, or it comes out as the fallback.
 */
#include "platform/services/ar/MakerArError.h"

namespace wl {

const char* MakerArErrorName(MakerArError e) {
    switch (e) {
        case MakerArError::None: return "None";
        case MakerArError::ConnectServerTimeout: return "ConnectServerTimeout";
        case MakerArError::DeviceNotCompatible: return "DeviceNotCompatible";
        case MakerArError::SystemNotCompatible: return "SystemNotCompatible";
        case MakerArError::UserDeclinedInstallation: return "UserDeclinedInstallation";
        case MakerArError::CameraPermissionDenied: return "CameraPermissionDenied";
        case MakerArError::ServiceTooOld: return "ServiceTooOld";
        case MakerArError::ServiceNotInstalled: return "ServiceNotInstalled";
        case MakerArError::ConfigurationNotSupported: return "ConfigurationNotSupported";
        case MakerArError::Unknown: return "Unknown";
    }
    // Still returns a printable string for a value that matches no enumerator.
    return "?";
}

}  // namespace wl
