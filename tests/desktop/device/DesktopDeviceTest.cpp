/*
 * Pins down how the desktop device answers the app: screen, model, name and language come from a
 * JSON profile, while the sleep, background and quit flags start off and change only on request.
 * Each test builds its own device from the same profile, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/desktop/device/DesktopDevice.h"

namespace wl {
namespace {

DeviceProfile Profile() {
    return DeviceProfile::FromJson(nlohmann::json::parse(R"({"name": "t", "screen": [1080, 1920],
        "model": "HUAWEI P40", "deviceName": "Lin's P40", "systemLanguage": "English"})"),
                                   "test");
}

TEST(DesktopDeviceTest, ReportsTheProfile) {
    DesktopDevice device(Profile());
    EXPECT_EQ(device.ScreenWidth(), 1080);
    EXPECT_EQ(device.ScreenHeight(), 1920);
    EXPECT_EQ(device.Model(), "HUAWEI P40");
    EXPECT_EQ(device.DeviceName(), "Lin's P40");
    EXPECT_EQ(device.SystemLanguage(), "English");
    EXPECT_FALSE(device.NeverSleep());
    EXPECT_FALSE(device.RunInBackground());
    EXPECT_FALSE(device.QuitRequested());
}

TEST(DesktopDeviceTest, RotationChangesTheMeasuredScreen) {
    DesktopDevice device(Profile());
    device.SetScreenSize(1920, 1080);
    EXPECT_EQ(device.ScreenWidth(), 1920);
    EXPECT_EQ(device.ScreenHeight(), 1080);
    // One bad dimension is enough for refusal, whether it is zero or negative and whether it is
    // the width or the height.
    EXPECT_THROW(device.SetScreenSize(0, 1080), std::invalid_argument);
    EXPECT_THROW(device.SetScreenSize(1080, -5), std::invalid_argument);
    EXPECT_EQ(device.ScreenWidth(), 1920);  // a refused size changes nothing
}

TEST(DesktopDeviceTest, SwitchesAndQuitStick) {
    DesktopDevice device(Profile());
    device.SetNeverSleep(true);
    device.SetRunInBackground(true);
    // Asking twice shows that a repeated quit neither fails nor toggles the request off again.
    device.Quit();
    device.Quit();
    EXPECT_TRUE(device.NeverSleep());
    EXPECT_TRUE(device.RunInBackground());
    EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace wl
