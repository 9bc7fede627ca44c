/*
 * Drives an AdController against the desktop ad classes and checks what it shows, keeps, drops and
 * logs. The usual pattern is to get a controller, start a load, run frames until a view or field
 * appears, then tap a view by name or call the controller. Loads finish some frames after the
 * call, so their results are awaited with FramesUntil. Log checks take a Mark first and count
 * lines from there, which keeps earlier output out of the count. Casts to the desktop classes give
 * access to state such as disposed().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/desktop/ads/DesktopExpressAd.h"
#include "platform/desktop/ads/DesktopFullScreenVideoAd.h"
#include "platform/desktop/ads/DesktopRewardVideoAd.h"
#include "platform/services/JavaObject.h"
#include "tests/support/AdControllerFixture.h"

namespace wl::test {
namespace {

using AdControllerAdsTest = AdControllerFixture;

// Each case runs with a fresh fixture. The test framework has already called SetUp before the body
// and calls TearDown after it, so the fixture must bear the extra calls made in the loop.
TEST_F(AdControllerAdsTest, AVerifiedOrRefusedRewardRunsTheRewardActionOnceAndAClosedVideoIsForgotten) {
    struct Case {
        const char* answer;
        const char* line;
    } cases[] = {{"verified", "OnRewardVerify verify: true, amount: 3, name: 星星"},
                 {"refused", "OnRewardVerify verify: false, amount: 3, name: 星星"}};
    for (const auto& k : cases) {
        SetUp();
        std::string error;
        ASSERT_TRUE(sdk->outcomes().Set("reward", {k.answer}, error));
        AdController* c = Ready();
        // The mark lies before both videos, so the later count of 2 covers one reward line from
        // each.
        const size_t mark = Mark();
        int rewarded = 0;
        c->LoadExpressRewardAd([&rewarded] { ++rewarded; });
        ASSERT_TRUE(FramesUntil([&] { return Find("RewardAdView") != nullptr; }))
            << "shown once cached";
        ASSERT_NE(c->rewardAd, nullptr);
        // Time has to pass with the video open before the reward callback is expected; the second
        // video below gets the same wait.
        Seconds(5.2);
        EXPECT_EQ(Since(mark, LogLevel::Info, k.line), 1) << k.answer;
        EXPECT_EQ(rewarded, 1) << k.answer << ": whatever the flag says";
        EXPECT_FALSE(c->rewardAction) << "cleared";
        Tap("RewardAdClose");
        Frames(2);
        EXPECT_EQ(c->rewardAd, nullptr) << "forgotten once closed";
        c->LoadRewardAd();  // no action this time
        ASSERT_TRUE(FramesUntil([&] { return Find("RewardAdView") != nullptr; }));
        Seconds(5.2);
        EXPECT_EQ(Since(mark, LogLevel::Info, "OnRewardVerify"), 2);
        EXPECT_EQ(rewarded, 1) << "the action ran once";
        TearDown();
    }
}

// The controller's field and the view are checked apart, since one could go without the other.
TEST_F(AdControllerAdsTest, AFullScreenVideoIsShownWhenCachedAndForgottenWhenClosed) {
    AdController* c = Ready();
    c->LoadFullScreenVideoAd();
    ASSERT_TRUE(FramesUntil([&] { return Find("FullScreenAdView") != nullptr; }));
    ASSERT_NE(c->fullScreenVideoAd, nullptr);
    Tap("FullScreenAdSkip");
    Tap("FullScreenAdClose");
    Frames(2);
    EXPECT_EQ(c->fullScreenVideoAd, nullptr);
    EXPECT_EQ(Find("FullScreenAdView"), nullptr);
}

// Banner and interstitial appear from the load itself, while the feed ad waits for
// ShowExpressFeedAd. The dislike part then checks that choosing a reason removes a banner or feed
// ad, and that cancelling keeps the feed ad.
TEST_F(AdControllerAdsTest, ExpressKindsAreShownAtOnceOrKeptAndDislikesTakeBannersAndFeedsAway) {
    AdController* c = Ready();
    c->LoadExpressBannerAd();
    ASSERT_TRUE(FramesUntil([&] { return Find("ExpressBannerAdView") != nullptr; }))
        << "a banner is shown at once";
    // This copy of the pointer keeps the ad alive after the controller drops it, so destroyed()
    // can still be asked.
    auto banner = std::dynamic_pointer_cast<DesktopExpressAd>(c->mExpressBannerAd);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->slideIntervalMs(), 30000);
    c->LoadExpressInterstitialAd();
    ASSERT_TRUE(FramesUntil([&] { return Find("ExpressInterstitialAdView") != nullptr; }))
        << "an interstitial is shown at once";
    c->LoadExpressFeedAd();
    ASSERT_TRUE(FramesUntil([&] { return c->mExpressFeedad != nullptr; }));
    // Two further frames give a wrongly shown view time to appear before its absence is checked.
    Frames(2);
    EXPECT_EQ(Find("ExpressFeedAdView"), nullptr) << "a feed ad is kept, not shown";
    c->ShowExpressFeedAd();
    Frames(2);
    ASSERT_NE(Find("ExpressFeedAdView"), nullptr);

    const size_t mark = Mark();
    Tap("ExpressBannerAdDislike");
    Tap("ExpressBannerAdDislikeReason");
    Frames(2);
    EXPECT_EQ(Since(mark, LogLevel::Info, "express dislike OnSelected:不感兴趣"), 1);
    EXPECT_EQ(c->mExpressBannerAd, nullptr);
    EXPECT_TRUE(banner->destroyed());
    EXPECT_EQ(Find("ExpressBannerAdView"), nullptr);

    Tap("ExpressFeedAdDislike");
    Tap("ExpressFeedAdDislikeCancel");
    Frames(2);
    EXPECT_NE(c->mExpressFeedad, nullptr) << "a cancelled dislike keeps the ad";
    Tap("ExpressFeedAdDislike");
    Tap("ExpressFeedAdDislikeReason");
    Frames(2);
    EXPECT_EQ(c->mExpressFeedad, nullptr);
    EXPECT_EQ(Find("ExpressFeedAdView"), nullptr);

    // The interstitial's kind is passed in directly, without a tap, to show that the handler does
    // not clear that ad.
    c->OnExpressDislike(AdController::kExpressInterstitial, "x");
    EXPECT_NE(c->mExpressInterstitialAd, nullptr) << "other kinds are left alone";
}

// One load fills both mBannerAd and mIntersititialAd with the same ad, so the interstitial load
// later replaces the banner field too.
TEST_F(AdControllerAdsTest, ANativeAdIsStoredAsBothNativeKindsAndShownByTheNativeManager) {
    AdController* c = Ready();
    c->LoadNativeBannerAd();
    ASSERT_TRUE(FramesUntil([&] { return c->mBannerAd != nullptr; }));
    EXPECT_EQ(c->mIntersititialAd, c->mBannerAd);
    Frames(2);
    EXPECT_EQ(Find("NativeBannerAdView"), nullptr) << "not shown by the load";
    c->ShowNativeBannerAd();
    Frames(1);
    EXPECT_NE(Find("NativeBannerAdView"), nullptr);
    auto banner = c->mBannerAd;
    c->LoadNativeIntersititialAd();
    // The field may still hold the first ad here, so being non-null is not enough; it has to
    // differ from that ad.
    ASSERT_TRUE(FramesUntil([&] { return c->mIntersititialAd && c->mIntersititialAd != banner; }));
    EXPECT_EQ(c->mBannerAd, c->mIntersititialAd);
    c->ShowNativeIntersititialAd();
    Frames(1);
    EXPECT_NE(Find("NativeInterstitialAdView"), nullptr);
}

// Disposal goes in two steps. DisposeBannerAd clears the native and express banner fields but
// leaves mIntersititialAd, although the native load put the same ad there; DisposeAds then clears
// the rest.
TEST_F(AdControllerAdsTest, DisposalForgetsEveryAdAndDestroysTheExpressOnes) {
    AdController* c = Ready();
    c->LoadSplashAd();
    c->LoadRewardAd();
    c->LoadFullScreenVideoAd();
    c->LoadNativeBannerAd();
    c->LoadExpressBannerAd();
    c->LoadExpressInterstitialAd();
    c->LoadExpressFeedAd();
    // The seven fields must be filled first, or a later null check could pass without disposal
    // having done anything.
    ASSERT_TRUE(FramesUntil([&] {
        return c->splashAd && c->rewardAd && c->fullScreenVideoAd && c->mBannerAd &&
               c->mExpressBannerAd && c->mExpressInterstitialAd && c->mExpressFeedad;
    }));
    auto reward = std::dynamic_pointer_cast<DesktopRewardVideoAd>(c->rewardAd);
    auto full = std::dynamic_pointer_cast<DesktopFullScreenVideoAd>(c->fullScreenVideoAd);
    auto banner = std::dynamic_pointer_cast<DesktopExpressAd>(c->mExpressBannerAd);
    auto feed = std::dynamic_pointer_cast<DesktopExpressAd>(c->mExpressFeedad);
    c->DisposeBannerAd();
    EXPECT_EQ(c->mBannerAd, nullptr);
    EXPECT_EQ(c->mExpressBannerAd, nullptr);
    EXPECT_TRUE(banner->destroyed());
    EXPECT_NE(c->mIntersititialAd, nullptr) << "the banner's disposal keeps the interstitial";
    c->DisposeAds();
    EXPECT_EQ(c->splashAd, nullptr);
    EXPECT_EQ(c->rewardAd, nullptr);
    EXPECT_EQ(c->fullScreenVideoAd, nullptr);
    EXPECT_EQ(c->mIntersititialAd, nullptr);
    EXPECT_EQ(c->mExpressInterstitialAd, nullptr);
    EXPECT_EQ(c->mExpressFeedad, nullptr);
    EXPECT_TRUE(reward->disposed());
    EXPECT_TRUE(full->disposed());
    EXPECT_TRUE(feed->destroyed());
    Frames(2);
    EXPECT_EQ(Find("ExpressInterstitialAdView"), nullptr);
    EXPECT_EQ(Find("RewardAdView"), nullptr);
}

// The checks directly after a load run without a frame in between, so disposal has to happen
// inside the call and not when the new ad arrives. The express full-screen load is the exception:
// the held video stays in place.
TEST_F(AdControllerAdsTest, ALoadDisposesTheVideoHeldExceptTheExpressFullScreenLoad) {
    AdController* c = Ready();
    c->LoadRewardAd();
    ASSERT_TRUE(FramesUntil([&] { return c->rewardAd != nullptr; }));
    auto first = std::dynamic_pointer_cast<DesktopRewardVideoAd>(c->rewardAd);
    c->LoadRewardAd();
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(c->rewardAd, nullptr);

    c->LoadFullScreenVideoAd();
    ASSERT_TRUE(FramesUntil([&] { return c->fullScreenVideoAd != nullptr; }));
    auto video = std::dynamic_pointer_cast<DesktopFullScreenVideoAd>(c->fullScreenVideoAd);
    c->LoadExpressFullScreenVideoAd();
    EXPECT_FALSE(video->disposed());
    EXPECT_EQ(c->fullScreenVideoAd, video) << "kept until the new one arrives";
    c->LoadFullScreenVideoAd();
    EXPECT_TRUE(video->disposed());
    Frames(5);
}

// The order of the rows matters: the show calls come first, while nothing has been loaded, and the
// splash row, which changes splashID, comes last. One controller serves them all.
TEST_F(AdControllerAdsTest, EveryErrorLineAsWritten) {
    struct Case {
        const char* name;
        std::function<void(AdController&)> run;
        const char* line;
    } cases[] = {
        {"ShowNativeBannerAd", [](AdController& c) { c.ShowNativeBannerAd(); }, "请先加载广告"},
        {"ShowNativeIntersititialAd", [](AdController& c) { c.ShowNativeIntersititialAd(); }, "请先加载广告"},
        {"ShowRewardAd", [](AdController& c) { c.ShowRewardAd(); }, "请先加载广告"},
        {"ShowExpressRewardAd", [](AdController& c) { c.ShowExpressRewardAd(); }, "请先加载广告"},
        {"ShowFullScreenVideoAd", [](AdController& c) { c.ShowFullScreenVideoAd(); }, "请先加载广告"},
        {"ShowExpressFullScreenVideoAd", [](AdController& c) { c.ShowExpressFullScreenVideoAd(); }, "请先加载广告"},
        {"ShowExpressBannerAd", [](AdController& c) { c.ShowExpressBannerAd(); }, "请先加载广告"},
        {"ShowExpressInterstitialAd", [](AdController& c) { c.ShowExpressInterstitialAd(); }, "请先加载广告"},
        {"ShowExpressFeedAd", [](AdController& c) { c.ShowExpressFeedAd(); }, "请先加载广告"},
        // The built-in ids of these slots are empty, which the SDK knows no ad for.
        {"LoadNativeBannerAd", [](AdController& c) { c.LoadNativeBannerAd(); }, "OnNativeAdError: unknown ad slot \"\""},
        {"LoadRewardAd", [](AdController& c) { c.LoadRewardAd(); }, "OnRewardError: unknown ad slot \"\""},
        {"LoadExpressRewardAd", [](AdController& c) { c.LoadExpressRewardAd(); }, "OnRewardError: unknown ad slot \"\""},
        {"LoadFullScreenVideoAd", [](AdController& c) { c.LoadFullScreenVideoAd(); }, "OnFullScreenError: unknown ad slot \"\""},
        {"LoadExpressBannerAd", [](AdController& c) { c.LoadExpressBannerAd(); }, "onExpressAdError: unknown ad slot \"\""},
        {"LoadExpressInterstitialAd", [](AdController& c) { c.LoadExpressInterstitialAd(); }, "onExpressAdError: unknown ad slot \"\""},
        {"LoadSplashAd", [](AdController& c) { c.splashID = "nope"; c.LoadSplashAd(); }, "splash load On error:40006, unknown ad slot \"nope\""},
    };
    AdController* c = LoadController();
    Frames(1);
    ASSERT_TRUE(Start());
    for (const auto& k : cases) {
        const size_t mark = Mark();
        const size_t requests = sdk->requests().size();
        k.run(*c);
        Frames(1);
        ASSERT_TRUE(FramesUntil([&] { return Since(mark, LogLevel::Error, k.line) == 1; })) << k.name;
        // These frames leave time for a second error line to surface, which would raise the count
        // below to 2.
        Frames(2);
        EXPECT_EQ(Since(mark, LogLevel::Error, ""), 1) << k.name << ": one error line, nothing else";
        // std::string makes this compare characters and not pointers. Rows with this text must
        // leave the SDK's request count unchanged, so a show call without an ad may not trigger a
        // load.
        if (std::string(k.line) == AdController::kNotLoaded) {
            EXPECT_EQ(sdk->requests().size(), requests) << k.name << ": nothing else done";
        }
    }
}

// The download outcome is set before the load, and the tap on the banner's image starts the
// download. The log must then hold one failure line and two progress lines.
TEST_F(AdControllerAdsTest, AFailedAppDownloadIsAnErrorLine) {
    std::string error;
    ASSERT_TRUE(sdk->outcomes().Set("type", {"download"}, error));
    ASSERT_TRUE(sdk->outcomes().Set("download", {"failed"}, error));
    AdController* c = Ready();
    c->LoadExpressBannerAd();
    ASSERT_TRUE(FramesUntil([&] { return Find("ExpressBannerAdView") != nullptr; }));
    const size_t mark = Mark();
    Tap("ExpressBannerAdImage");
    ASSERT_TRUE(FramesUntil([&] { return Since(mark, LogLevel::Error, "下载失败，点击下载区域重新下载") == 1; }));
    EXPECT_EQ(Since(mark, LogLevel::Info, "下载中，点击下载区域暂停"), 2);
}

}  // namespace
}  // namespace wl::test
