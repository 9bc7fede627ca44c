// Device profiles (and the permission answers read from them) from arbitrary JSON text.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/device/DeviceProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size),
                                     nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        const wl::DeviceProfile profile = wl::DeviceProfile::FromJson(doc, "fuzz");
        // Whatever is accepted describes a usable device.
        if (profile.ScreenWidth() < 1 || profile.ScreenHeight() < 1 || profile.Name().empty() ||
            profile.Model().empty() || profile.DeviceName().empty() ||
            profile.SystemLanguage().empty())
            __builtin_trap();
        wl::DesktopPermissions permissions(profile);
        (void)permissions.AnswerFor("android.permission.CAMERA");
    } catch (const std::runtime_error&) {
        // A profile that does not fit is refused with a message: the expected outcome.
    }
    return 0;
}
