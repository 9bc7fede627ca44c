/*
 * Loads express ads and native ads from the desktop SDK, shows them, taps their scene objects by
 * name and checks what appears and what is reported. The express tests go through Load, which
 * starts the SDK, waits for the load to answer and attaches listeners that append text to
 * `events`; comparing that list pins the order of the reports as well as their content. Views are
 * looked up after at least one frame has run since the show call. The native test leaves Load
 * aside and reaches the ad manager through the Java bridge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ads/DesktopExpressAd.h"
#include "platform/desktop/ads/DesktopNativeAd.h"
#include "platform/services/ads/AdNative.h"
#include "platform/services/ads/ExpressAd.h"
#include "tests/support/AdSdkFixture.h"

namespace wl::test {
namespace {

class DesktopExpressAdTest : public AdSdkFixture {
protected:
    // Loads an express ad of a kind ("banner", "interstitial", "feed") and listens to it.
    std::shared_ptr<ExpressAd> Load(const std::string& kind, const std::string& slotId) {
        // A test may call Load twice, so starting an SDK that already runs has to succeed as well.
        EXPECT_TRUE(Start());
        std::vector<std::shared_ptr<ExpressAd>> ads;
        bool done = false;
        ExpressAdListener l;
        l.onExpressAdLoad = [&](std::vector<std::shared_ptr<ExpressAd>> a) { ads = a, done = true; };
        l.onError = [&](int code, const std::string&) {
            events.push_back("error " + std::to_string(code));
            done = true;
        };
        AdSlot slot;
        slot.codeId = slotId;
        slot.expressViewAcceptedWidth = 1080;
        // A banner asks for a strip 90 high, the other kinds for 1500; the banner test expects
        // this height back both on screen and in the render report.
        slot.expressViewAcceptedHeight = kind == "banner" ? 90 : 1500;
        auto loader = sdk->CreateAdNative();
        if (kind == "banner") loader->LoadExpressBannerAd(slot, l);
        else if (kind == "interstitial") loader->LoadExpressInterstitialAd(slot, l);
        else loader->LoadNativeExpressAd(slot, l);
        // The callbacks write to locals by reference, so the answer must come before this function
        // returns. `done` ends the wait instead of a filled `ads`, because an error and an empty
        // list both leave `ads` empty.
        EXPECT_TRUE(FramesUntil([&] { return done; }));
        if (ads.empty()) return nullptr;
        ExpressAdInteractionListener i;
        i.onAdShow = [this] { events.push_back("show"); };
        i.onAdClicked = [this] { events.push_back("click"); };
        i.onAdClose = [this] { events.push_back("close"); };
        i.onAdViewRenderSucc = [this](float w, float h) {
            events.push_back("rendered " + std::to_string(int(w)) + "x" + std::to_string(int(h)));
        };
        // The listeners go on the first ad of the list, the one handed back; further ads would
        // stay unwatched.
        ads[0]->SetExpressInteractionListener(i);
        DislikeInteractionCallback d;
        d.onShow = [this] { events.push_back("dislike open"); };
        d.onCancel = [this] { events.push_back("dislike cancel"); };
        d.onSelected = [this](int, const std::string& reason) { events.push_back("dislike " + reason); };
        ads[0]->SetDislikeCallback(d);
        return ads[0];
    }
    // Holds load errors and interaction reports alike. Load does not empty it, so a test that
    // loads twice clears it or looks at the last entry.
    std::vector<std::string> events;
};

TEST_F(DesktopExpressAdTest, ABannerLiesAlongTheBottomAndItsDislikeDialogPicksOrCancels) {
    auto ad = Load("banner", "wordlark-banner");
    ASSERT_NE(ad, nullptr);
    ad->SetSlideIntervalTime(30000);
    EXPECT_EQ(std::static_pointer_cast<DesktopExpressAd>(ad)->slideIntervalMs(), 30000);
    ad->ShowExpressAd();
    Frames(1);
    GameObject* image = Find("ExpressBannerAdImage");
    ASSERT_NE(image, nullptr);
    Rect r = static_cast<RectTransform*>(image->transform())->ScreenRect();
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 1080);
    EXPECT_EQ(r.height, 90) << "as tall as the slot's view";
    EXPECT_EQ(Find("ExpressBannerAdDislikeReason"), nullptr) << "the dialog opens on dislike";
    Tap("ExpressBannerAdImage");
    Tap("ExpressBannerAdDislike");
    Tap("ExpressBannerAdDislikeCancel");
    EXPECT_EQ(Find("ExpressBannerAdDislikeReason"), nullptr);
    Tap("ExpressBannerAdDislike");
    Tap("ExpressBannerAdDislikeReason");
    // Exact order matters: the show comes before the render report, and cancelling leaves the ad
    // in place, so the dialog can be opened a second time and a reason picked.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "rendered 1080x90", "click", "dislike open",
                                                "dislike cancel", "dislike open", "dislike 不感兴趣"}));
    sdk->DestroyExpressAd(ad);
    Frames(1);
    EXPECT_EQ(Find("ExpressBannerAdView"), nullptr);
    ad->ShowExpressAd();
    Frames(1);
    EXPECT_EQ(Find("ExpressBannerAdView"), nullptr) << "destroyed for good";
}

TEST_F(DesktopExpressAdTest, AnInterstitialClosesWithItsButtonAndAFeedAdSitsLow) {
    auto inter = Load("interstitial", "wordlark-interstitial");
    ASSERT_NE(inter, nullptr);
    inter->ShowExpressAd();
    Frames(1);
    // Unlike the banner and the feed ad, an interstitial has a close button and no dislike button.
    EXPECT_EQ(Find("ExpressInterstitialAdDislike"), nullptr);
    Tap("ExpressInterstitialAdClose");
    EXPECT_EQ(Find("ExpressInterstitialAdView"), nullptr);
    EXPECT_EQ(events.back(), "close");

    auto feed = Load("feed", "wordlark-feed");
    ASSERT_NE(feed, nullptr);
    feed->ShowExpressAd();
    Frames(1);
    GameObject* image = Find("ExpressFeedAdImage");
    ASSERT_NE(image, nullptr);
    // The screen is 1920 high with y counted from the bottom, so the ad's lower edge must lie
    // below the middle, 960.
    EXPECT_LT(static_cast<RectTransform*>(image->transform())->ScreenRect().y, 960);
    EXPECT_NE(Find("ExpressFeedAdDislike"), nullptr);
}

TEST_F(DesktopExpressAdTest, ALoadOfTheWrongKindOrWithoutAnAdGivesNone) {
    EXPECT_EQ(Load("banner", "wordlark-feed"), nullptr);
    EXPECT_EQ(events.back(), "error " + std::to_string(DesktopAdSdk::kWrongKind));
    std::string error;
    ASSERT_TRUE(sdk->outcomes().Set("load", {"empty"}, error));
    // Removes the wrong-kind error of the first load, so that the check below sees the second load
    // alone.
    events.clear();
    EXPECT_EQ(Load("feed", "wordlark-feed"), nullptr);
    EXPECT_TRUE(events.empty()) << "an empty list, no error";
}

TEST_F(DesktopExpressAdTest, TheNativeManagerShowsNativeAdsAsBannerOrInterstitial) {
    ASSERT_TRUE(Start());
    std::vector<std::shared_ptr<JavaObject>> ads;
    NativeAdListener l;
    l.onNativeAdLoad = [&](std::vector<std::shared_ptr<JavaObject>> a) { ads = a; };
    AdSlot slot;
    slot.codeId = "wordlark-banner";
    slot.nativeAdType = NativeAdType::Banner;
    sdk->CreateAdNative()->LoadNativeAd(slot, l);
    // No error callback is set here, so a failed load shows up as this wait giving up.
    ASSERT_TRUE(FramesUntil([&] { return !ads.empty(); }));
    EXPECT_EQ(ads[0]->ClassName(), "com.adsdk.android.NativeAd");
    auto manager = bridge.CallStatic(AdSdk::kNativeAdManagerClass, AdSdk::kGetNativeAdManager).object();
    ASSERT_NE(manager, nullptr);
    manager->Call(AdSdk::kShowNativeBannerAd, Activity(), ads[0]);
    Frames(1);
    ASSERT_NE(Find("NativeBannerAdView"), nullptr);
    Tap("NativeBannerAdClose");
    EXPECT_EQ(Find("NativeBannerAdView"), nullptr);
    // The same ad object is shown again after its banner was closed, this time in the other form.
    manager->Call(AdSdk::kShowNativeInterstitialAd, Activity(), ads[0]);
    Frames(1);
    EXPECT_NE(Find("NativeInterstitialAdView"), nullptr);
    // The activity is passed where the ad belongs: a Java object of the wrong class must be
    // refused with one logged error.
    manager->Call(AdSdk::kShowNativeBannerAd, Activity(), Activity());
    EXPECT_EQ(log.Count(LogLevel::Error, "a native ad is shown with the activity"), 1);
}

}  // namespace
}  // namespace wl::test
