#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/desktop/ads/DesktopSplashAdManager.h"
#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/services/JavaBridge.h"
#include "tests/support/LogCapture.h"

namespace wl::test {

// The desktop ad SDK with the sample content's house ads, on a phone-sized screen with an empty
// scene, and the Java side it is reached through (the activity, the two ad managers).
class AdSdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Screen::SetSize(1080, 1920);
        scene = Engine::Instance().scenes().Activate("T", nlohmann::json::array());
        DesktopJavaClasses::Register(bridge, {});
        MakeSdk("ChineseSimplified");
    }
    void TearDown() override {
        // Fresh managers let go of the ads they show, before the scene goes.
        DesktopJavaClasses::Register(bridge, {});
        sdk.reset();
        Engine::Instance().Reset();
    }
    void MakeSdk(const std::string& language,
                 const std::string& folder = std::string(WORDLARK_DEFAULT_ROOT) + "/samples/ads") {
        sdk = std::make_shared<DesktopAdSdk>(bridge, DesktopAdSdk::Options{folder, language});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Tick(1.f / 60.f);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Starts the SDK and waits for its answer.
    bool Start() {
        bool answered = false, ok = false;
        sdk->Init([&](bool success, const std::string&) { answered = true, ok = success; });
        return FramesUntil([&] { return answered; }) && ok;
    }
    // Frames until pred holds. The SDK's thread takes real time, so each frame waits a moment
    // for it (at most about 3 s in all).
    template <class P>
    bool FramesUntil(P pred) {
        for (int i = 0; i < 3000; ++i) {
            if (pred()) return true;
            Frames(1);
            if (!pred()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    GameObject* Find(const std::string& name) const {
        Scene* s = Engine::Instance().scene();
        return s ? s->Find(name, true) : nullptr;
    }
    // A finger tap at the middle of the named object, through the engine's input.
    void Tap(const std::string& name) {
        GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        Rect r = static_cast<RectTransform*>(go->transform())->ScreenRect();
        Vector2 p = r.Centre();
        Input::SetFinger(0, p, true);
        Frames(1);
        Input::SetFinger(0, p, false);
        Frames(2);
    }
    // Log lines of a level containing part, from the mark on.
    size_t Mark() const { return log.Lines().size(); }
    int Since(size_t mark, LogLevel level, const std::string& part) const {
        auto lines = log.Lines();
        int n = 0;
        for (size_t i = mark; i < lines.size(); ++i)
            if (lines[i].first == level && lines[i].second.find(part) != std::string::npos) ++n;
        return n;
    }
    std::shared_ptr<JavaObject> Activity() {
        return bridge.GetStatic(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity).object();
    }
    std::shared_ptr<JavaObject> SplashManager() {
        return bridge.CallStatic(AdSdk::kSplashAdManagerClass, AdSdk::kGetSplashAdManager).object();
    }

    LogCapture log;
    DesktopJavaBridge bridge;
    std::shared_ptr<DesktopAdSdk> sdk;
    Scene* scene = nullptr;
};

}  // namespace wl::test
