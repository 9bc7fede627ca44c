// Device profiles (the permission answers, the AR world and the ad outcomes read from them)
// from arbitrary JSON text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/desktop/ads/AdOutcomes.h"
#include "platform/desktop/ar/ArWorld.h"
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
        // Every accepted plane has a real, positive size at every time, and its outline lies
        // inside its bounds.
        const wl::ArWorld world(profile.Ar());
        for (const wl::SimulatedPlane& p : world.planes())
            for (double t : {0.0, p.appear, p.appear + p.growSeconds / 2, 1e6}) {
                const wl::Vector2 s = p.SizeAt(t);
                if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.x <= 0 || s.y <= 0)
                    __builtin_trap();
                for (wl::Vector2 b : wl::SimulatedPlane::Boundary(s))
                    if (std::fabs(b.x) > s.x / 2 * 1.0001f || std::fabs(b.y) > s.y / 2 * 1.0001f)
                        __builtin_trap();
            }
        // An accepted "ads" block answers only what its keys take.
        if (auto ads = doc.find("ads"); ads != doc.end()) {
            wl::AdOutcomes outcomes;
            std::string error;
            if (outcomes.SetAll(*ads, error)) {
                for (const char* key : {"init", "load", "type", "download", "reward"})
                    for (int i = 0; i < 3; ++i)
                        if (outcomes.Take(key).empty()) __builtin_trap();
            } else if (error.empty()) {
                __builtin_trap();
            }
        }
    } catch (const std::runtime_error&) {
        // A profile that does not fit is refused with a message: the expected outcome.
    }
    return 0;
}
