/*
 * Copies the profile's values at construction, so the profile itself is not needed afterwards.
 */
#include "platform/desktop/device/DesktopDevice.h"

#include <stdexcept>

namespace wl {

DesktopDevice::DesktopDevice(const DeviceProfile& profile)
    : width_(profile.ScreenWidth()),
      height_(profile.ScreenHeight()),
      model_(profile.Model()),
      deviceName_(profile.DeviceName()),
      systemLanguage_(profile.SystemLanguage()) {}

void DesktopDevice::SetScreenSize(int width, int height) {
    // Both sizes are checked before either is stored, so a refused call changes nothing.
    if (width < 1 || height < 1)
        throw std::invalid_argument("screen size must be at least 1 x 1 pixels");
    width_ = width;
    height_ = height;
}

}  // namespace wl
