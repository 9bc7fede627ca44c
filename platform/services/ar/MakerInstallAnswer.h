#pragma once
#include "platform/services/ar/MakerArError.h"

namespace wl {

// What a request to install the maker engine's service package answers: the package is there
// (Installed), the system installer was started (InstallRequested: the app goes to the
// background and asks again when it returns), or an error (status is then meaningless).
struct MakerInstallAnswer {
    enum class Status { Installed, InstallRequested };
    Status status = Status::Installed;
    MakerArError error = MakerArError::None;
};

}  // namespace wl
