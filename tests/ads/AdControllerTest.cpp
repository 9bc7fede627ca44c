/*
 * Drives an AdController in a loaded scene and reads back what reached the SDK: the recorded
 * requests, the permission count and the log lines. A startup test sets the clock, settings or SDK
 * outcomes first, then loads the controller, then runs frames until the result shows. The other
 * tests take a controller from Ready(), call its load operations and check the slots they sent or
 * the objects the controller keeps. Where nothing should happen, a second of frames runs before
 * the check, because an empty request list right after loading would prove little.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/core/Screen.h"
#include "platform/services/JavaObject.h"
#include "tests/support/AdControllerFixture.h"

namespace wl::test {
namespace {

using AdControllerTest = AdControllerFixture;

TEST_F(AdControllerTest, TheSceneStartsTheSdkOnlyWithBothGatesOpen) {
    // A row holds the inputs of both gates and two results: dateOpen is the date gate alone,
    // starts needs the setting as well.
    struct Case {
        std::tm date;
        std::optional<int> showIllustrate;  // absent when empty
        bool dateOpen, starts;
    };
    // std::tm counts years from 1900 and months from 0, so at(2021, 8, 1, 1, 0, 0) stores tm_year
    // 121 and tm_mon 7.
    auto at = [](int y, int mo, int d, int h, int mi, int s) {
        std::tm t{};
        t.tm_year = y - 1900, t.tm_mon = mo - 1, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi, t.tm_sec = s;
        return t;
    };
    // The gate moment is 1 August 2021 at 01:00:00, with before and after one second on either
    // side of it.
    const std::tm before = at(2021, 8, 1, 0, 59, 59), gate = at(2021, 8, 1, 1, 0, 0),
                  after = at(2021, 8, 1, 1, 0, 1), now = at(2024, 5, 1, 9, 0, 0);
    const Case cases[] = {
        {before, 0, false, false}, {gate, 0, false, false},    {before, std::nullopt, false, false},
        {after, std::nullopt, true, false}, {now, 1, true, false}, {after, 0, true, true},
        {now, 0, true, true},      {now, 2, true, true},        {now, -1, true, true},
    };
    for (const auto& c : cases) {
        // Runs in addition to the SetUp gtest has already done, so that the settings and requests
        // of one row do not carry into the next. The rows without SHOW_ILLUSTRATE depend on that,
        // as rows before them store a 0.
        SetUp();
        // Taken before the controller loads, so the Since() counts below cover this row's log
        // lines and not those of earlier rows.
        const size_t mark = Mark();
        // The date is captured by value because the clock function is stored in AdGate and called
        // later. It has to be in place before LoadController().
        AdGate::localTime = [d = c.date] { return d; };
        if (c.showIllustrate) settings->SetInt("SHOW_ILLUSTRATE", *c.showIllustrate);
        AdController* controller = LoadController();
        Frames(1);
        const std::string what = std::to_string(c.date.tm_hour) + ":" + std::to_string(c.date.tm_sec) +
                                 " SHOW_ILLUSTRATE " +
                                 (c.showIllustrate ? std::to_string(*c.showIllustrate) : "absent");
        // bAdValid follows the date alone: the row {now, 1} expects it true although the SDK does
        // not start.
        EXPECT_EQ(controller->bAdValid, c.dateOpen) << what;
        if (c.starts) {
            EXPECT_TRUE(FramesUntil([&] { return !sdk->requests().empty(); })) << what;
            EXPECT_EQ(Since(mark, LogLevel::Info, "AdController::OnInit"), 1) << what;
            EXPECT_EQ(Since(mark, LogLevel::Info, "AdController init success: true, message: ok"), 1)
                << what;
            // Stops the test here on a wrong count, since the next line indexes the first request.
            ASSERT_EQ(sdk->requests().size(), 1u) << what;
            EXPECT_EQ(sdk->requests()[0].call, "LoadSplashAd");
            EXPECT_TRUE(FramesUntil([&] { return Find("SplashAdView") != nullptr; })) << what;
            EXPECT_FALSE(controller->splashAction) << "the scene's splash has no action";
        } else {
            // Gives a late start a second to show itself before the absence checks.
            Seconds(1);
            EXPECT_EQ(Since(mark, LogLevel::Info, "AdController::OnInit"), 0) << what;
            EXPECT_TRUE(sdk->requests().empty()) << what;
            EXPECT_EQ(sdk->permissionRequests(), 0) << what << ": the SDK is never touched";
        }
        TearDown();
    }
}

TEST_F(AdControllerTest, AnSdkThatDoesNotStartLoadsNoAd) {
    std::string error;
    // The failing outcome must be set before the controller loads, and SHOW_ILLUSTRATE 0 opens the
    // setting's gate so that init is really attempted.
    ASSERT_TRUE(sdk->outcomes().Set("init", {"error"}, error));
    settings->SetInt("SHOW_ILLUSTRATE", 0);
    LoadController();
    // Waiting for the failure line means the empty request list below is seen after init has
    // ended, not while it is still pending.
    ASSERT_TRUE(FramesUntil([&] { return log.Count(LogLevel::Info, "AdController init success: false") == 1; }));
    Seconds(1);
    EXPECT_TRUE(sdk->requests().empty());
}

// The slot each load operation hands the SDK.
struct SlotCase {
    // op labels failures, while call is the name the SDK records. The two can differ:
    // LoadExpressSplashAd arrives as LoadSplashAd, and LoadExpressFeedAd as LoadNativeExpressAd.
    const char* op;
    std::function<void(AdController&)> run;
    const char* call;
    std::string codeId;
    int imageW, imageH;
    // Zero is expected where a load gives no express size. The feed row has a width of 350 with a
    // height of 0.
    float expressW, expressH;
    bool deepLink;
    NativeAdType nativeType;
    const char* userID;
    const char* mediaExtra;
    AdOrientation orientation;
};

TEST_F(AdControllerTest, EveryLoadAsksForItsSlotWithItsSizesAndOptions) {
    const auto V = AdOrientation::Vertical, H = AdOrientation::Horizontal;
    const auto N = NativeAdType::None;
    // The rows assume a screen of 1080 by 1920. The native banner is then 257 high and the express
    // banner view 90, while the express banner's image stays 640 by 320 and the native
    // interstitial's 600 by 257.
    const SlotCase cases[] = {
        {"LoadSplashAd", [](AdController& c) { c.LoadSplashAd(); }, "LoadSplashAd", "wordlark-splash", 1080, 1920, 0, 0, false, N, "", "", V},
        {"LoadExpressSplashAd", [](AdController& c) { c.LoadExpressSplashAd(); }, "LoadSplashAd", "wordlark-splash-express", 1080, 1920, 1080, 1920, false, N, "", "", V},
        {"LoadNativeBannerAd", [](AdController& c) { c.LoadNativeBannerAd(); }, "LoadNativeAd", "wordlark-banner", 1080, 257, 0, 0, true, NativeAdType::Banner, "", "", V},
        {"LoadNativeIntersititialAd", [](AdController& c) { c.LoadNativeIntersititialAd(); }, "LoadNativeAd", "wordlark-native-interstitial", 600, 257, 0, 0, true, NativeAdType::Interstitial, "", "", V},
        {"LoadRewardAd", [](AdController& c) { c.LoadRewardAd(); }, "LoadRewardVideoAd", "wordlark-reward", 1080, 1920, 0, 0, true, N, "user123", "media_extra", H},
        {"LoadExpressRewardAd", [](AdController& c) { c.LoadExpressRewardAd(); }, "LoadExpressRewardAd", "wordlark-reward", 1080, 1920, 0, 0, true, N, "user123", "media_extra", H},
        {"LoadFullScreenVideoAd", [](AdController& c) { c.LoadFullScreenVideoAd(); }, "LoadFullScreenVideoAd", "wordlark-fullscreen", 1080, 1920, 0, 0, true, N, "", "", H},
        {"LoadExpressFullScreenVideoAd", [](AdController& c) { c.LoadExpressFullScreenVideoAd(); }, "LoadExpressFullScreenVideoAd", "wordlark-fullscreen", 1080, 1920, 0, 0, true, N, "", "", H},
        {"LoadExpressBannerAd", [](AdController& c) { c.LoadExpressBannerAd(); }, "LoadExpressBannerAd", "wordlark-banner", 640, 320, 1080, 90, true, N, "", "", H},
        {"LoadExpressInterstitialAd", [](AdController& c) { c.LoadExpressInterstitialAd(); }, "LoadExpressInterstitialAd", "wordlark-interstitial", 1080, 1920, 1080, 1500, true, N, "", "", V},
        {"LoadExpressFeedAd", [](AdController& c) { c.LoadExpressFeedAd(); }, "LoadNativeExpressAd", "wordlark-feed", 1080, 1920, 350, 0, true, N, "", "", H},
    };
    // One controller serves all rows, so requests pile up and the loop reads the newest with
    // back().
    AdController* c = Ready();
    for (const auto& k : cases) {
        k.run(*c);
        // Calling back() on an empty list is undefined, so an empty list must end the test first.
        ASSERT_FALSE(sdk->requests().empty()) << k.op;
        const AdRequest& r = sdk->requests().back();
        EXPECT_EQ(r.call, k.call) << k.op;
        EXPECT_EQ(r.slot.codeId, k.codeId) << k.op;
        EXPECT_EQ(r.slot.imageAcceptedWidth, k.imageW) << k.op;
        EXPECT_EQ(r.slot.imageAcceptedHeight, k.imageH) << k.op;
        EXPECT_EQ(r.slot.expressViewAcceptedWidth, k.expressW) << k.op;
        EXPECT_EQ(r.slot.expressViewAcceptedHeight, k.expressH) << k.op;
        EXPECT_EQ(r.slot.supportDeepLink, k.deepLink) << k.op;
        EXPECT_EQ(r.slot.nativeAdType, k.nativeType) << k.op;
        EXPECT_EQ(r.slot.adCount, 1) << k.op;
        EXPECT_EQ(r.slot.userID, k.userID) << k.op;
        EXPECT_EQ(r.slot.mediaExtra, k.mediaExtra) << k.op;
        EXPECT_EQ(r.slot.orientation, k.orientation) << k.op;
    }
    Frames(5);
}

TEST_F(AdControllerTest, SizesThatFollowTheScreenWidthDivideItFirst) {
    struct Case {
        int width;
        int nativeBannerH;
        // At 1199 whole-number division drops the remainder, so the heights equal those at 1080.
        // At 1200 the banner heights double, from 257 to 514 and from 90 to 180, and the
        // interstitial rises from 1500 to 1800.
        float expressBannerH, interstitialH;
    } cases[] = {{1080, 257, 90, 1500}, {1199, 257, 90, 1500}, {1200, 514, 180, 1800}};
    for (const auto& k : cases) {
        // Set before the loads, which work out their slots from the screen's width.
        Screen::SetSize(k.width, 1920);
        AdController* c = Ready();
        c->LoadNativeBannerAd();
        c->LoadExpressBannerAd();
        c->LoadExpressInterstitialAd();
        c->LoadExpressSplashAd();
        const auto& r = sdk->requests();
        // The index n - 4 is unsigned and would wrap around with fewer than four requests.
        ASSERT_GE(r.size(), 4u);
        const size_t n = r.size();
        // Counting from the end ignores earlier requests: n - 4 is the native banner, n - 3 the
        // express banner, n - 2 the interstitial and n - 1 the splash.
        EXPECT_EQ(r[n - 4].slot.imageAcceptedWidth, k.width);
        EXPECT_EQ(r[n - 4].slot.imageAcceptedHeight, k.nativeBannerH) << k.width;
        EXPECT_EQ(r[n - 3].slot.expressViewAcceptedWidth, float(k.width));
        EXPECT_EQ(r[n - 3].slot.expressViewAcceptedHeight, k.expressBannerH) << k.width;
        EXPECT_EQ(r[n - 2].slot.expressViewAcceptedHeight, k.interstitialH) << k.width;
        EXPECT_EQ(r[n - 1].slot.expressViewAcceptedWidth, float(k.width));
        // The express splash takes the screen's height as it is, so it stays 1920 at all three
        // widths.
        EXPECT_EQ(r[n - 1].slot.expressViewAcceptedHeight, 1920.f);
        Frames(5);
    }
}

TEST_F(AdControllerTest, TheLoaderActivityAndManagersAreFetchedOnceAndPermissionsAskedAtEachFetch) {
    AdController* c = Ready();
    c->LoadSplashAd();
    // Kept from the first load, to compare with what the controller holds after two more.
    auto loader = c->adNative;
    auto activity = c->activity;
    auto splashManager = c->mSplashAdManager;
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(activity, nullptr);
    ASSERT_NE(splashManager, nullptr);
    EXPECT_EQ(activity->ClassName(), "android.app.Activity");
    EXPECT_EQ(splashManager->ClassName(), AdSdk::kSplashAdManagerClass);
    c->LoadRewardAd();
    c->LoadSplashAd();
    EXPECT_EQ(c->adNative, loader);
    EXPECT_EQ(c->activity, activity);
    EXPECT_EQ(c->mSplashAdManager, splashManager);
    // Three loads give three permission requests although the loader is the same object
    // throughout: keeping it does not skip the asking.
    EXPECT_EQ(sdk->permissionRequests(), 3);
    // Must come before the getter on the next line, which fills this field. The splash and reward
    // loads above left it null.
    EXPECT_EQ(c->mNativeAdManager, nullptr) << "fetched on first use";
    EXPECT_EQ(c->GetNativeAdManager()->ClassName(), AdSdk::kNativeAdManagerClass);
    EXPECT_EQ(c->appID, "wordlark-android") << "a setting the controller passes nowhere";
    Frames(5);
}

}  // namespace
}  // namespace wl::test
