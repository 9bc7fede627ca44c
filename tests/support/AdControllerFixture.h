#pragma once
#include <memory>
#include <string>

#include "ads/AdController.h"
#include "ads/AdGate.h"
#include "app/AppState.h"
#include "app/ClassRegistration.h"
#include "platform/desktop/device/FileSettingsStore.h"
#include "platform/services/Services.h"
#include "tests/support/AdSdkFixture.h"
#include "tests/support/TempDir.h"

namespace wl::test {

// An ad controller in a scene of its own, on the desktop ad SDK and its Java side, with a
// settings store and a clock after the ad date.
class AdControllerFixture : public AdSdkFixture {
protected:
    void SetUp() override {
        ClassRegistration::RegisterAll();
        AppState::ResetAll();
        AdSdkFixture::SetUp();
        dir = std::make_unique<TempDir>();
        settings = std::make_unique<FileSettingsStore>(dir->Path());
        Services::settings = settings.get();
        Services::java = &bridge;
        Services::ads = sdk.get();
        SetDate(2024, 5, 1, 9, 0, 0);
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Services::settings = nullptr;
        Services::java = nullptr;
        Services::ads = nullptr;
        AppState::ResetAll();
        AdSdkFixture::TearDown();
    }
    static void SetDate(int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
        t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
        AdGate::localTime = [t] { return t; };
    }
    // A scene holding the controller with the fields given (JSON); its Start runs on the next
    // frame.
    AdController* LoadController(const std::string& fields = "{}") {
        auto doc = nlohmann::json::parse(R"({"objects": [{"name": "AdController", "components": [
            {"type": "AdController", "fields": )" + fields + "}]}]}");
        Scene* s = Engine::Instance().scenes().Activate("Ads", doc);
        return s->Find("AdController")->GetComponent<AdController>();
    }
    // Every slot id of the sample content's house ads, so every load op has an ad.
    static constexpr const char* kAllSlots = R"({"splashExpressID": "wordlark-splash-express",
        "bannerID": "wordlark-banner", "fullscreenVideoID": "wordlark-fullscreen",
        "interstitialID": "wordlark-interstitial", "rewardVideoID": "wordlark-reward"})";
    // The controller with every slot and a started SDK, ready for load operations.
    AdController* Ready() {
        AdController* c = LoadController(kAllSlots);
        Frames(1);  // its Start, with the gates closed
        EXPECT_TRUE(Start());
        return c;
    }

    std::unique_ptr<TempDir> dir;  // a new one at each SetUp: nothing stored carries over
    std::unique_ptr<FileSettingsStore> settings;
};

}  // namespace wl::test
