#pragma once

namespace wl {

// What a call of the device maker's AR engine failed with; None when it succeeded.
enum class MakerArError {
    None,
    ConnectServerTimeout,       // the service-package installation could not reach its server
    DeviceNotCompatible,        // the device cannot run the engine
    SystemNotCompatible,        // the maker's system version cannot run the engine
    UserDeclinedInstallation,   // the user declined the service package's installation
    CameraPermissionDenied,     // the camera permission is not granted
    ServiceTooOld,              // the installed service package is too old
    ServiceNotInstalled,        // the service package is not installed
    ConfigurationNotSupported,  // the session configuration cannot run on this device
    Unknown,                    // any other failure
};

const char* MakerArErrorName(MakerArError e);

}  // namespace wl
