#pragma once
#include <string>

namespace wl {

// What a runtime-permission request ends with.
enum class PermissionResult {
    Granted,
    Denied,     // refused for good: only the system settings can change it
    ShouldAsk,  // refused, but the app may ask again
};

// Android runtime permissions: the blocking request, the settings page and the engine's own
// non-blocking request.
class Permissions {
public:
    static constexpr const char* kCamera = "android.permission.CAMERA";
    static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";

    virtual ~Permissions() = default;
    // Asks when the permission is not held and blocks until the user answered; Granted at
    // once when it is held.
    virtual PermissionResult RequestPermission(const std::string& permission) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // The app's page in the system settings.
    virtual void OpenSettings() = 0;
    // Shows the system dialog and returns at once; the answer is seen by a later request.
    virtual void RequestUserPermission(const std::string& permission) = 0;
};

}  // namespace wl
