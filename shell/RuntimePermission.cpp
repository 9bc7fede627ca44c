/*
 * Passes permission calls on to the service in Services::permissions, if there is one. Without it
 * Request answers Granted, so callers take their normal path, and the other two calls do nothing.
 */
#include "shell/RuntimePermission.h"

#include "platform/services/Services.h"

namespace wl {

PermissionResult RuntimePermission::Request(const std::string& permission) {
    return Services::permissions ? Services::permissions->RequestPermission(permission)
                                 : PermissionResult::Granted;
}

void RuntimePermission::OpenSettings() {
    if (Services::permissions) Services::permissions->OpenSettings();
}

void RuntimePermission::RequestUserPermission(const std::string& permission) {
    if (Services::permissions) Services::permissions->RequestUserPermission(permission);
}

}  // namespace wl
