#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdSettings.h"
#include "platform/engine/core/Component.h"

namespace wl {

class AdNative;
class ExpressAd;
class FullScreenVideoAd;
class JavaObject;
class RewardVideoAd;
class SplashAd;

// Drives the ad SDK: once its two gates are open, it starts the SDK when its scene starts and
// shows one splash ad; the other ad kinds are load and show operations for layouts to bind.
// Load operations replace (and dispose) the ad of their kind that is held; show operations
// without a loaded ad log "请先加载广告" and do nothing else.
class AdController : public Component {
    WL_COMPONENT(AdController, Component)
public:
    // Express ads share their listeners, told apart by kind.
    static constexpr int kExpressFeed = 0;
    static constexpr int kExpressBanner = 1;
    static constexpr int kExpressInterstitial = 2;
    static constexpr const char* kNotLoaded = "请先加载广告";

    // The ad account: application id (not passed to the SDK by the controller) and slot ids.
    std::string appID = AdSettings::kAppID;
    std::string splashID = AdSettings::kSplashID;
    std::string splashExpressID;
    std::string bannerID;
    std::string fullscreenVideoID;
    std::string interstitialID;
    std::string rewardVideoID;

    // Fetched on first use and kept.
    std::shared_ptr<AdNative> adNative;
    std::shared_ptr<JavaObject> activity;
    std::shared_ptr<JavaObject> mSplashAdManager;
    std::shared_ptr<JavaObject> mNativeAdManager;

    // The ads held.
    std::shared_ptr<SplashAd> splashAd;
    std::shared_ptr<RewardVideoAd> rewardAd;
    std::shared_ptr<FullScreenVideoAd> fullScreenVideoAd;
    std::shared_ptr<JavaObject> mBannerAd;
    std::shared_ptr<JavaObject> mIntersititialAd;
    std::shared_ptr<ExpressAd> mExpressBannerAd;
    std::shared_ptr<ExpressAd> mExpressInterstitialAd;
    std::shared_ptr<ExpressAd> mExpressFeedad;

    // Run when the splash ad is over, and when a reward has been verified (once).
    std::function<void()> splashAction;
    std::function<void()> rewardAction;
    // The date gate is open.
    bool bAdValid = false;

    void Start() override;

    void LoadSplashAd(std::function<void()> action);
    void LoadSplashAd() { LoadSplashAd(std::function<void()>()); }
    void LoadExpressSplashAd();
    void LoadNativeBannerAd();
    void ShowNativeBannerAd();
    void LoadNativeIntersititialAd();
    void ShowNativeIntersititialAd();
    void LoadRewardAd();
    void LoadExpressRewardAd(std::function<void()> action);
    void LoadExpressRewardAd() { LoadExpressRewardAd(std::function<void()>()); }
    void ShowRewardAd();
    void ShowExpressRewardAd();
    void LoadFullScreenVideoAd();
    void LoadExpressFullScreenVideoAd();
    void ShowFullScreenVideoAd();
    void ShowExpressFullScreenVideoAd();
    void LoadExpressBannerAd();
    void ShowExpressBannerAd();
    void LoadExpressInterstitialAd();
    void ShowExpressInterstitialAd();
    void LoadExpressFeedAd();
    void ShowExpressFeedAd();
    void DisposeSplashAd();
    void DisposeBannerAd();
    void DisposeAds();

    // The loader (asking for the SDK's permissions each time), the activity and the two
    // Android-side managers, each fetched once. Null where there is no SDK or Java side.
    std::shared_ptr<AdNative> GetAdNative();
    std::shared_ptr<JavaObject> GetActivity();
    std::shared_ptr<JavaObject> GetSplashAdManager();
    std::shared_ptr<JavaObject> GetNativeAdManager();

    // From the listeners.
    void RunSplashAction();
    void OnExpressAdLoaded(int kind, std::shared_ptr<ExpressAd> ad);
    void OnExpressDislike(int kind, const std::string& reason);
    void OnRewardVerify(bool verified, int amount, const std::string& name);

    static void Register(class Registry& r);

private:
    void LoadSplash(const std::string& slotId, bool express);
    void LoadNative(const std::string& slotId, int imageWidth, int imageHeight, bool banner);
    void LoadReward(bool express);
    void LoadFullScreen(bool express);
    void ShowExpress(const std::shared_ptr<ExpressAd>& ad, int kind, bool dislike);
    void DestroyExpress(std::shared_ptr<ExpressAd>& ad);
    void ShowNative(const std::shared_ptr<JavaObject>& ad, const char* method);
    void ShowRewardVideo();
    void ShowFullScreenVideo();
};

}  // namespace wl
