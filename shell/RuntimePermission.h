#pragma once
#include <string>

#include "platform/services/Permissions.h"

namespace wl {

// The permission service as the panels use it. Without a service (a platform that has no
// runtime permissions) every permission counts as held.
class RuntimePermission {
public:
    static PermissionResult Request(const std::string& permission);
    static void OpenSettings();
    static void RequestUserPermission(const std::string& permission);
};

}  // namespace wl
