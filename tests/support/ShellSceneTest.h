#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppState.h"
#include "app/ClassRegistration.h"
#include "platform/desktop/device/DesktopDevice.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/core/AssetPaths.h"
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
        if (!oldAssetRoot.empty()) AssetPaths::SetRoot(oldAssetRoot);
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
    // The app's own assets (scenes, prefabs, pictures) until the test ends.
    void UseAppAssets() {
        if (oldAssetRoot.empty()) oldAssetRoot = AssetPaths::Root();
        AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/assets");
    }
    // An object of the active scene by path or name.
    GameObject* Find(const std::string& path) const {
        Scene* s = Engine::Instance().scene();
        return s ? s->Find(path) : nullptr;
    }
    bool Active(const std::string& path) const {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    // A finger down and up on the middle of the object, as a child taps.
    void Tap(const std::string& path) {
        GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto p = ScriptRunner::ScreenPointOf(go);
        ASSERT_TRUE(p.has_value()) << path;
        Input::SetFinger(0, *p, true);
        Frames(1);
        Input::SetFinger(0, *p, false);
        Frames(1);
    }
    std::unique_ptr<DesktopDevice> device;
    LogCapture log;
    std::string oldAssetRoot;
};

}  // namespace wl::test
