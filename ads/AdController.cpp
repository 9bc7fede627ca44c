/*
 * Takes ads from SDK start to the screen. A load operation builds a slot, gets the loader and
 * hands it a listener; the listener puts the arriving ad into a field of the controller, where the
 * show operations find it. Native ads are shown through an Android-side manager, express ads and
 * videos through their own objects. Splash ads, express banners, express interstitials and both
 * video kinds go on screen by themselves once ready, while native ads and the express feed wait
 * for a show operation. Callbacks carry a handle, because the controller may be gone before the
 * SDK answers.
 */
#include "ads/AdController.h"

#include "ads/AdDownloadLog.h"
#include "ads/AdGate.h"
#include "ads/AdSlotSizes.h"
#include "ads/ExpressAdFlow.h"
#include "ads/SplashAdFlow.h"
#include "ads/VideoAdFlow.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "platform/services/JavaBridge.h"
#include "platform/services/Services.h"
#include "platform/services/ads/AdNative.h"
#include "platform/services/ads/AdSdk.h"
#include "platform/services/ads/ExpressAd.h"
#include "platform/services/ads/FullScreenVideoAd.h"
#include "platform/services/ads/RewardVideoAd.h"
#include "platform/services/ads/SplashAd.h"
#include "shell/SettingsKeys.h"

namespace wl {

namespace {
// Picture size accepted for splash ads, both video kinds, the express interstitial and the express
// feed. The banners and the native interstitial give sizes of their own.
constexpr int kPortraitWidth = 1080;
constexpr int kPortraitHeight = 1920;
constexpr int kExpressSlideMs = 30000;
constexpr const char* kRewardUser = "user123";
constexpr const char* kRewardExtra = "media_extra";

// A slot of one ad, accepting pictures of that size; deep links allowed or not.
AdSlot SlotOf(const std::string& codeId, int imageWidth, int imageHeight, bool deepLink) {
    AdSlot slot;
    slot.codeId = codeId;
    slot.imageAcceptedWidth = imageWidth;
    slot.imageAcceptedHeight = imageHeight;
    slot.supportDeepLink = deepLink;
    // The native and express load listeners take only the front of the list they receive, so
    // asking for more would fetch ads that are dropped.
    slot.adCount = 1;
    return slot;
}

// The view size is separate from the picture size that SlotOf sets. The express splash, banner,
// interstitial and feed need this call; the express videos are requested without it.
void SetExpressView(AdSlot& slot, float width, float height) {
    slot.expressViewAcceptedWidth = width;
    slot.expressViewAcceptedHeight = height;
}
}  // namespace

void AdController::Start() {
    // The date test is strict: 01:00:00 on 1 August 2021 still counts as closed, 01:00:01 as open.
    // The flag is only raised here, so once open it stays open for this controller, whatever the
    // clock says later.
    if (AdGate::DatePassed(AdGate::localTime())) bAdValid = true;
    if (!AdGate::Open(bAdValid, SettingsKeys::Read(SettingsKeys::SHOW_ILLUSTRATE))) return;
    Log::Info("AdController::OnInit");
    if (!Services::ads) {
        Log::Error("AdController: no ad SDK on this platform");
        return;
    }
    // Init answers through a callback that may run after the scene has ended, so the lambda keeps
    // a handle and tests it instead of capturing a bare this.
    Handle<AdController> self(this);
    Services::ads->Init([self](bool success, const std::string& message) {
        Log::Info("AdController init success: {0}, message: {1}", success, message);
        if (success && self) self->LoadSplashAd();
    });
}

// --- what is fetched once -------------------------------------------------------------------

std::shared_ptr<AdNative> AdController::GetAdNative() {
    if (!Services::ads) {
        Log::Error("AdController: no ad SDK on this platform");
        return nullptr;
    }
    // Created once and shared by all ad kinds. A null result is not remembered as an answer: the
    // next load tries again.
    if (!adNative) adNative = Services::ads->CreateAdNative();
    Services::ads->RequestPermissionIfNecessary();
    return adNative;
}

std::shared_ptr<JavaObject> AdController::GetActivity() {
    // The lookup through Java runs until it yields an object; after that the kept one is returned.
    // The two manager getters below work the same way, so callers must expect null from all three.
    if (!activity && Services::java)
        activity = Services::java->GetStatic(JavaBridge::kPlayerClass, JavaBridge::kCurrentActivity)
                       .object();
    return activity;
}

std::shared_ptr<JavaObject> AdController::GetSplashAdManager() {
    if (!mSplashAdManager && Services::java)
        mSplashAdManager =
            Services::java->CallStatic(AdSdk::kSplashAdManagerClass, AdSdk::kGetSplashAdManager)
                .object();
    return mSplashAdManager;
}

std::shared_ptr<JavaObject> AdController::GetNativeAdManager() {
    if (!mNativeAdManager && Services::java)
        mNativeAdManager =
            Services::java->CallStatic(AdSdk::kNativeAdManagerClass, AdSdk::kGetNativeAdManager)
                .object();
    return mNativeAdManager;
}

// --- splash ----------------------------------------------------------------------------------

void AdController::LoadSplashAd(std::function<void()> action) {
    // Stored before the load starts, so the action is in place whenever the listener answers, even
    // with an error. Calling the overload without arguments stores an empty function, which drops
    // an earlier action; the load that Start triggers does this too.
    splashAction = std::move(action);
    LoadSplash(splashID, false);
}

// Leaves splashAction untouched: an action given to an earlier LoadSplashAd also runs when this
// express splash ends or fails to load.
void AdController::LoadExpressSplashAd() { LoadSplash(splashExpressID, true); }

void AdController::LoadSplash(const std::string& slotId, bool express) {
    splashAd.reset();
    AdSlot slot = SlotOf(slotId, kPortraitWidth, kPortraitHeight, false);
    // The express splash fills the whole screen, while the accepted picture stays 1080 × 1920 as
    // for the plain one.
    if (express) SetExpressView(slot, float(Screen::width()), float(Screen::height()));
    auto loader = GetAdNative();
    // Each load gets a flow of its own, which keeps the activity and the manager itself. The
    // shared pointer is required, since the flow later calls shared_from_this; the listener's
    // callbacks then keep it alive.
    auto flow = std::make_shared<SplashAdFlow>(Handle<AdController>(this), GetActivity(),
                                               GetSplashAdManager());
    if (loader) loader->LoadSplashAd(slot, SplashAdFlow::LoadListener(flow));
}

void AdController::RunSplashAction() {
    if (!splashAction) return;
    // The copy keeps the callable alive while it runs. The field is not cleared, unlike
    // rewardAction, so a later splash end runs the same action again.
    auto action = splashAction;  // the action may load again and replace it
    action();
}

// Only lets go of the controller's reference. The call that takes the splash view off the screen
// is made in SplashAdFlow::End.
void AdController::DisposeSplashAd() { splashAd.reset(); }

// --- native ----------------------------------------------------------------------------------

void AdController::LoadNativeBannerAd() {
    mBannerAd.reset();
    // The height grows in steps: a screen 1080 wide asks for 1080 × 257 (1080 / 600 is 1), one
    // 1200 wide for 1200 × 514.
    AdSlotSizes::Size image = AdSlotSizes::NativeBannerImage(Screen::width());
    LoadNative(bannerID, image.width, image.height, true);
}

void AdController::LoadNativeIntersititialAd() {
    mIntersititialAd.reset();
    // Fixed size, independent of the screen. The slot id comes from AdSettings and not from a
    // field of the controller, so a change there applies to all controllers from their next load
    // on.
    LoadNative(AdSettings::nativeIntersititialID, 600, 257, false);
}

void AdController::LoadNative(const std::string& slotId, int imageWidth, int imageHeight,
                              bool banner) {
    AdSlot slot = SlotOf(slotId, imageWidth, imageHeight, true);
    slot.nativeAdType = banner ? NativeAdType::Banner : NativeAdType::Interstitial;
    auto loader = GetAdNative();
    if (!loader) return;
    Handle<AdController> self(this);
    NativeAdListener listener;
    // An error leaves the fields as they are. The public load has already emptied its own, so its
    // show operation finds nothing unless another native load fills it.
    listener.onError = [](int, const std::string& message) {
        Log::Error("OnNativeAdError: " + message);
    };
    listener.onNativeAdLoad = [self](std::vector<std::shared_ptr<JavaObject>> ads) {
        if (!self || ads.empty()) return;
        // One arriving ad fills both native fields, whichever kind was asked for, so either native
        // show operation can use it afterwards.
        self->mBannerAd = ads.front();
        self->mIntersititialAd = ads.front();
    };
    loader->LoadNativeAd(slot, std::move(listener));
}

void AdController::ShowNativeBannerAd() { ShowNative(mBannerAd, AdSdk::kShowNativeBannerAd); }

void AdController::ShowNativeIntersititialAd() {
    ShowNative(mIntersititialAd, AdSdk::kShowNativeInterstitialAd);
}

void AdController::ShowNative(const std::shared_ptr<JavaObject>& ad, const char* method) {
    if (!ad) {
        Log::Error(kNotLoaded);
        return;
    }
    auto manager = GetNativeAdManager();
    auto act = GetActivity();
    // The activity goes first, then the ad, in the order the Java method receives them. Without a
    // manager or an activity the call is skipped without a log line. The ad stays held after
    // showing.
    if (manager && act) manager->Call(method, act, ad);
}

// --- reward and full-screen videos -----------------------------------------------------------

void AdController::LoadRewardAd() { LoadReward(false); }

void AdController::LoadExpressRewardAd(std::function<void()> action) {
    // Kept until OnRewardVerify takes it. LoadRewardAd does not touch it, so an action still
    // waiting here would run for a plain reward video as well.
    rewardAction = std::move(action);
    LoadReward(true);
}

void AdController::LoadReward(bool express) {
    // Dispose comes before the reset because the reset may drop the last reference. Both happen
    // before the loader is fetched, so the old video is gone even when no new one can be
    // requested.
    if (rewardAd) rewardAd->Dispose();
    rewardAd.reset();
    AdSlot slot = SlotOf(rewardVideoID, kPortraitWidth, kPortraitHeight, true);
    slot.userID = kRewardUser;
    slot.mediaExtra = kRewardExtra;
    slot.orientation = AdOrientation::Horizontal;
    auto loader = GetAdNative();
    if (!loader) return;
    auto listener = VideoAdFlow::RewardListener(Handle<AdController>(this));
    if (express) loader->LoadExpressRewardAd(slot, std::move(listener));
    else loader->LoadRewardVideoAd(slot, std::move(listener));
}

// Plain and express loads fill the same rewardAd field, so both show operations end in the same
// method. The load listener also calls this one as soon as the video is cached.
void AdController::ShowRewardAd() { ShowRewardVideo(); }

void AdController::ShowExpressRewardAd() { ShowRewardVideo(); }

void AdController::ShowRewardVideo() {
    if (!rewardAd) {
        Log::Error(kNotLoaded);
        return;
    }
    rewardAd->ShowRewardVideoAd();
}

void AdController::OnRewardVerify(bool verified, int amount, const std::string& name) {
    Log::Info("OnRewardVerify verify: {0}, amount: {1}, name: {2}", verified, amount, name);
    if (!rewardAction) return;
    // Taken out of the field before it runs, so a second callback finds nothing and the action
    // itself may store a new one through LoadExpressRewardAd. The explicit nullptr is needed
    // because a moved-from std::function is left in an unspecified state.
    auto action = std::move(rewardAction);
    rewardAction = nullptr;
    action();
}

void AdController::LoadFullScreenVideoAd() { LoadFullScreen(false); }

void AdController::LoadExpressFullScreenVideoAd() { LoadFullScreen(true); }

void AdController::LoadFullScreen(bool express) {
    // A plain load gives up the held video at once; an express load leaves it in place until the
    // listener stores the new one in the same field.
    if (!express) {
        if (fullScreenVideoAd) fullScreenVideoAd->Dispose();
        fullScreenVideoAd.reset();
    }
    AdSlot slot = SlotOf(fullscreenVideoID, kPortraitWidth, kPortraitHeight, true);
    slot.orientation = AdOrientation::Horizontal;
    auto loader = GetAdNative();
    if (!loader) return;
    auto listener = VideoAdFlow::FullScreenListener(Handle<AdController>(this));
    if (express) loader->LoadExpressFullScreenVideoAd(slot, std::move(listener));
    else loader->LoadFullScreenVideoAd(slot, std::move(listener));
}

void AdController::ShowFullScreenVideoAd() { ShowFullScreenVideo(); }

void AdController::ShowExpressFullScreenVideoAd() { ShowFullScreenVideo(); }

void AdController::ShowFullScreenVideo() {
    if (!fullScreenVideoAd) {
        Log::Error(kNotLoaded);
        return;
    }
    fullScreenVideoAd->ShowFullScreenVideoAd();
}

// --- express ads -----------------------------------------------------------------------------

void AdController::LoadExpressBannerAd() {
    DestroyExpress(mExpressBannerAd);
    // Stepped like the native banner: 1080 wide gives a view of 1080 × 90, 1200 wide gives 1200 ×
    // 180. The 640 × 320 below is the picture, not the view.
    AdSlotSizes::Size view = AdSlotSizes::ExpressBannerView(Screen::width());
    AdSlot slot = SlotOf(bannerID, 640, 320, true);
    SetExpressView(slot, float(view.width), float(view.height));
    slot.orientation = AdOrientation::Horizontal;
    if (auto loader = GetAdNative())
        loader->LoadExpressBannerAd(slot, ExpressAdFlow::LoadListener(this, kExpressBanner));
}

void AdController::LoadExpressInterstitialAd() {
    DestroyExpress(mExpressInterstitialAd);
    // Steps of 200 here: 1080 / 200 is 5, so the view is 1080 × 1500, and it stays 1500 high up to
    // a width of 1199.
    AdSlotSizes::Size view = AdSlotSizes::ExpressInterstitialView(Screen::width());
    AdSlot slot = SlotOf(interstitialID, kPortraitWidth, kPortraitHeight, true);
    SetExpressView(slot, float(view.width), float(view.height));
    if (auto loader = GetAdNative())
        loader->LoadExpressInterstitialAd(slot,
                                          ExpressAdFlow::LoadListener(this, kExpressInterstitial));
}

void AdController::LoadExpressFeedAd() {
    DestroyExpress(mExpressFeedad);
    AdSlot slot = SlotOf(AdSettings::expressFeedID, kPortraitWidth, kPortraitHeight, true);
    // The one express view here that does not follow the screen width.
    SetExpressView(slot, 350, 0);
    slot.orientation = AdOrientation::Horizontal;
    if (auto loader = GetAdNative())
        loader->LoadNativeExpressAd(slot, ExpressAdFlow::LoadListener(this, kExpressFeed));
}

void AdController::OnExpressAdLoaded(int kind, std::shared_ptr<ExpressAd> ad) {
    // Banner and interstitial are stored first and then shown, since their show methods read the
    // field. The feed only gets its listeners and waits for ShowExpressFeedAd. An unknown kind is
    // dropped.
    switch (kind) {
        case kExpressBanner:
            mExpressBannerAd = std::move(ad);
            ShowExpressBannerAd();
            break;
        case kExpressInterstitial:
            mExpressInterstitialAd = std::move(ad);
            ShowExpressInterstitialAd();
            break;
        case kExpressFeed:
            mExpressFeedad = std::move(ad);
            mExpressFeedad->SetExpressInteractionListener(ExpressAdFlow::Interaction(kExpressFeed));
            mExpressFeedad->SetDownloadListener(AdDownloadLog::Listener());
            break;
        default: break;
    }
}

void AdController::ShowExpressBannerAd() {
    if (!mExpressBannerAd) {
        Log::Error(kNotLoaded);
        return;
    }
    // 30000 ms, so 30 seconds between slides; set before the ad is shown.
    mExpressBannerAd->SetSlideIntervalTime(kExpressSlideMs);
    ShowExpress(mExpressBannerAd, kExpressBanner, true);
}

void AdController::ShowExpressInterstitialAd() {
    if (!mExpressInterstitialAd) {
        Log::Error(kNotLoaded);
        return;
    }
    // No dislike callback for the interstitial, which matches OnExpressDislike: that method has no
    // branch for this kind.
    ShowExpress(mExpressInterstitialAd, kExpressInterstitial, false);
}

void AdController::ShowExpressFeedAd() {
    if (!mExpressFeedad) {
        Log::Error(kNotLoaded);
        return;
    }
    ShowExpress(mExpressFeedad, kExpressFeed, true);
}

void AdController::ShowExpress(const std::shared_ptr<ExpressAd>& ad, int kind, bool dislike) {
    // The listeners are attached before ShowExpressAd, so that events raised while the ad appears
    // already reach them. The caller must have checked the ad for null.
    ad->SetExpressInteractionListener(ExpressAdFlow::Interaction(kind));
    if (dislike) ad->SetDislikeCallback(ExpressAdFlow::Dislike(this, kind));
    ad->SetDownloadListener(AdDownloadLog::Listener());
    ad->ShowExpressAd();
}

void AdController::OnExpressDislike(int kind, const std::string& reason) {
    Log::Info("express dislike OnSelected:" + reason);
    // Removes the ad through its field, so the next show operation logs that nothing is loaded.
    // Any other kind is only logged.
    if (kind == kExpressBanner) DestroyExpress(mExpressBannerAd);
    else if (kind == kExpressFeed) DestroyExpress(mExpressFeedad);
}

void AdController::DestroyExpress(std::shared_ptr<ExpressAd>& ad) {
    // Takes the field itself by reference, so the caller's field ends up empty. The SDK must be
    // told before the reference goes; with nothing held or no SDK only the reset remains, which
    // makes repeated calls harmless.
    if (ad && Services::ads) Services::ads->DestroyExpressAd(ad);
    ad.reset();
}

// --- disposal --------------------------------------------------------------------------------

void AdController::DisposeBannerAd() {
    // Covers both banner kinds. A native ad that is also held as the interstitial stays available
    // there.
    mBannerAd.reset();
    DestroyExpress(mExpressBannerAd);
}

void AdController::DisposeAds() {
    // Empties every ad field but keeps the loader, activity, managers, slot ids and stored
    // actions, so loading can start again right away. A load still under way is not cancelled and
    // may fill its field afterwards.
    if (rewardAd) rewardAd->Dispose();
    rewardAd.reset();
    if (fullScreenVideoAd) fullScreenVideoAd->Dispose();
    fullScreenVideoAd.reset();
    mBannerAd.reset();
    mIntersititialAd.reset();
    splashAd.reset();
    DestroyExpress(mExpressBannerAd);
    DestroyExpress(mExpressInterstitialAd);
    DestroyExpress(mExpressFeedad);
}

void AdController::Register(Registry& r) {
    // Layouts bind operations by these strings, so their spelling, "Intersititial" included, has
    // to stay in step with the layouts. The two casts pick the overloads without arguments; an
    // operation bound that way stores an empty action.
    r.Class<AdController>()
        .Field("appID", &AdController::appID)
        .Field("splashID", &AdController::splashID)
        .Field("splashExpressID", &AdController::splashExpressID)
        .Field("bannerID", &AdController::bannerID)
        .Field("fullscreenVideoID", &AdController::fullscreenVideoID)
        .Field("interstitialID", &AdController::interstitialID)
        .Field("rewardVideoID", &AdController::rewardVideoID)
        .Op("LoadSplashAd", static_cast<void (AdController::*)()>(&AdController::LoadSplashAd))
        .Op("LoadExpressSplashAd", &AdController::LoadExpressSplashAd)
        .Op("LoadNativeBannerAd", &AdController::LoadNativeBannerAd)
        .Op("ShowNativeBannerAd", &AdController::ShowNativeBannerAd)
        .Op("LoadNativeIntersititialAd", &AdController::LoadNativeIntersititialAd)
        .Op("ShowNativeIntersititialAd", &AdController::ShowNativeIntersititialAd)
        .Op("LoadRewardAd", &AdController::LoadRewardAd)
        .Op("LoadExpressRewardAd",
            static_cast<void (AdController::*)()>(&AdController::LoadExpressRewardAd))
        .Op("ShowRewardAd", &AdController::ShowRewardAd)
        .Op("ShowExpressRewardAd", &AdController::ShowExpressRewardAd)
        .Op("LoadFullScreenVideoAd", &AdController::LoadFullScreenVideoAd)
        .Op("LoadExpressFullScreenVideoAd", &AdController::LoadExpressFullScreenVideoAd)
        .Op("ShowFullScreenVideoAd", &AdController::ShowFullScreenVideoAd)
        .Op("ShowExpressFullScreenVideoAd", &AdController::ShowExpressFullScreenVideoAd)
        .Op("LoadExpressBannerAd", &AdController::LoadExpressBannerAd)
        .Op("ShowExpressBannerAd", &AdController::ShowExpressBannerAd)
        .Op("LoadExpressInterstitialAd", &AdController::LoadExpressInterstitialAd)
        .Op("ShowExpressInterstitialAd", &AdController::ShowExpressInterstitialAd)
        .Op("LoadExpressFeedAd", &AdController::LoadExpressFeedAd)
        .Op("ShowExpressFeedAd", &AdController::ShowExpressFeedAd)
        .Op("DisposeSplashAd", &AdController::DisposeSplashAd)
        .Op("DisposeBannerAd", &AdController::DisposeBannerAd)
        .Op("DisposeAds", &AdController::DisposeAds);
}

}  // namespace wl
