#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppState.h"
#include "app/ClassRegistration.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/services/Services.h"
#include "shell/Global.h"
#include "tests/support/LogCapture.h"

namespace wl::test {

// Every class registered, a phone-sized device, an empty engine, the app's state as new.
class ShellSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClassRegistration::RegisterAll();
        Engine::Instance().Reset();
        AppState::ResetAll();
        UseDevice("ChineseSimplified");
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Services::device = nullptr;
        AppState::ResetAll();
    }
    void UseDevice(const std::string& language, int w = 1080, int h = 1920) {
        device = std::make_unique<DesktopDevice>(DeviceProfile::FromJson(
            {{"name", "t"}, {"screen", {w, h}}, {"model", "M"}, {"systemLanguage", language}},
            "t"));
        Services::device = device.get();
        Screen::SetSize(w, h);
    }
    Scene* Load(const std::string& json) {
        return Engine::Instance().scenes().Activate("T", nlohmann::json::parse(json));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Tick(1.f / 60.f);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    std::unique_ptr<DesktopDevice> device;
    LogCapture log;
};

}  // namespace wl::test
