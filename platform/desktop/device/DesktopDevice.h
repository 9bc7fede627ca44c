#pragma once
#include <atomic>
#include <string>

#include "platform/desktop/device/DeviceProfile.h"
#include "platform/services/Device.h"

namespace wl {

// The device as a profile describes it; the screen can be turned (resized) while running.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const DeviceProfile& profile);

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    std::string Model() const override { return model_; }
    std::string DeviceName() const override { return deviceName_; }
    std::string SystemLanguage() const override { return systemLanguage_; }
    void SetNeverSleep(bool on) override { neverSleep_ = on; }
    bool NeverSleep() const override { return neverSleep_; }
    void SetRunInBackground(bool on) override { runInBackground_ = on; }
    bool RunInBackground() const override { return runInBackground_; }
    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }

    // Simulated rotation or window resize; sizes below 1 are refused.
    void SetScreenSize(int width, int height);

private:
    int width_;
    int height_;
    std::string model_;
    std::string deviceName_;
    std::string systemLanguage_;
    bool neverSleep_ = false;
    bool runInBackground_ = false;
    // Read by the frame loop, possibly set from a window or signal thread.
    std::atomic<bool> quit_{false};
};

}  // namespace wl
