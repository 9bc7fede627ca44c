/*
 * Turns the app's loader calls into loads of the desktop SDK and their results into ad objects.
 * Each call names the kind of slot it wants, and its callback either reports the error or wraps
 * the entry in the matching ad class. The loader and its callbacks refer to the SDK weakly, so a
 * pending load does not keep it alive; once it is gone, a call returns without telling the
 * listener. A load that succeeds without an ad is answered differently by kind: null for splashes,
 * an empty list for native and express ads, an error for videos.
 */
#include "platform/desktop/ads/DesktopAdNative.h"

#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/desktop/ads/DesktopExpressAd.h"
#include "platform/desktop/ads/DesktopFullScreenVideoAd.h"
#include "platform/desktop/ads/DesktopNativeAd.h"
#include "platform/desktop/ads/DesktopRewardVideoAd.h"
#include "platform/desktop/ads/DesktopSplashAd.h"

namespace wl {

void DesktopAdNative::LoadSplashAd(const AdSlot& slot, SplashAdListener listener) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    sdk->Load("LoadSplashAd", AdCatalog::kSplash, slot,
              [weak = sdk_, listener](const AdLoadResult& r) {
                  if (!r.ok) {
                      if (listener.onError) listener.onError(r.code, r.message);
                  } else if (listener.onSplashAdLoad) {
                      listener.onSplashAdLoad(
                          r.entry ? std::make_shared<DesktopSplashAd>(weak, r) : nullptr);
                  }
              });
}

void DesktopAdNative::LoadNativeAd(const AdSlot& slot, NativeAdListener listener) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // Interstitial is the only type with a kind of its own here; any other native type loads a
    // banner slot.
    const char* kind = slot.nativeAdType == NativeAdType::Interstitial ? AdCatalog::kInterstitial
                                                                       : AdCatalog::kBanner;
    sdk->Load("LoadNativeAd", kind, slot, [weak = sdk_, listener, slot](const AdLoadResult& r) {
        if (!r.ok) {
            if (listener.onError) listener.onError(r.code, r.message);
            return;
        }
        std::vector<std::shared_ptr<JavaObject>> ads;
        // The list holds one ad at most: an adCount of 3 still gives one, and an adCount of 0
        // gives an empty list.
        if (r.entry && slot.adCount > 0) ads.push_back(std::make_shared<DesktopNativeAd>(weak, r));
        if (listener.onNativeAdLoad) listener.onNativeAdLoad(std::move(ads));
    });
}

// Differs from the express variant only in the call name passed to the SDK; both load the same
// kind and give the same ad class.
void DesktopAdNative::LoadRewardVideoAd(const AdSlot& slot, RewardVideoAdListener listener) {
    Reward("LoadRewardVideoAd", slot, std::move(listener));
}

void DesktopAdNative::LoadExpressRewardAd(const AdSlot& slot, RewardVideoAdListener listener) {
    Reward("LoadExpressRewardAd", slot, std::move(listener));
}

void DesktopAdNative::Reward(const char* call, const AdSlot& slot,
                             RewardVideoAdListener listener) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    sdk->Load(call, AdCatalog::kReward, slot, [weak = sdk_, listener](const AdLoadResult& r) {
        // A video listener gets no null or empty result, so a load without an ad becomes a kNoFill
        // error. A failed load passes on its own code and message.
        if (!r.ok || !r.entry) {
            if (listener.onError)
                listener.onError(r.ok ? DesktopAdSdk::kNoFill : r.code, r.ok ? "no ad to show" : r.message);
            return;
        }
        // The ad is handed over before the cached report, so a listener that shows the ad on the
        // latter already has it.
        if (listener.onRewardVideoAdLoad)
            listener.onRewardVideoAdLoad(std::make_shared<DesktopRewardVideoAd>(weak, r));
        // The video file is the picture, already read: cached at once.
        if (listener.onRewardVideoCached) listener.onRewardVideoCached();
    });
}

void DesktopAdNative::LoadFullScreenVideoAd(const AdSlot& slot,
                                            FullScreenVideoAdListener listener) {
    FullScreen("LoadFullScreenVideoAd", slot, std::move(listener));
}

// Shares everything but the call name with LoadFullScreenVideoAd.
void DesktopAdNative::LoadExpressFullScreenVideoAd(const AdSlot& slot,
                                                   FullScreenVideoAdListener listener) {
    FullScreen("LoadExpressFullScreenVideoAd", slot, std::move(listener));
}

// The counterpart of Reward for full screen videos, with the same rule that a missing ad is an
// error.
void DesktopAdNative::FullScreen(const char* call, const AdSlot& slot,
                                 FullScreenVideoAdListener listener) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    sdk->Load(call, AdCatalog::kFullScreen, slot, [weak = sdk_, listener](const AdLoadResult& r) {
        if (!r.ok || !r.entry) {
            if (listener.onError)
                listener.onError(r.ok ? DesktopAdSdk::kNoFill : r.code, r.ok ? "no ad to show" : r.message);
            return;
        }
        if (listener.onFullScreenVideoAdLoad)
            listener.onFullScreenVideoAdLoad(std::make_shared<DesktopFullScreenVideoAd>(weak, r));
        // Follows the load report at once, as there is nothing more to fetch.
        if (listener.onFullScreenVideoCached) listener.onFullScreenVideoCached();
    });
}

void DesktopAdNative::LoadExpressBannerAd(const AdSlot& slot, ExpressAdListener listener) {
    Express("LoadExpressBannerAd", AdCatalog::kBanner, slot, std::move(listener));
}

void DesktopAdNative::LoadExpressInterstitialAd(const AdSlot& slot, ExpressAdListener listener) {
    Express("LoadExpressInterstitialAd", AdCatalog::kInterstitial, slot, std::move(listener));
}

// Feed ads go the same way as express banners and interstitials; the kind tells them apart from
// here on.
void DesktopAdNative::LoadNativeExpressAd(const AdSlot& slot, ExpressAdListener listener) {
    Express("LoadNativeExpressAd", AdCatalog::kFeed, slot, std::move(listener));
}

// The one path of the three express calls. The kind chooses the catalog slot and is also given to
// the ad object, together with the slot.
void DesktopAdNative::Express(const char* call, const char* kind, const AdSlot& slot,
                              ExpressAdListener listener) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // The kind is copied into a string and the slot by value, so the callback owns both and does
    // not rely on the caller's pointer or reference.
    sdk->Load(call, kind, slot, [weak = sdk_, listener, slot, kind = std::string(kind)](
                                    const AdLoadResult& r) {
        if (!r.ok) {
            if (listener.onError) listener.onError(r.code, r.message);
            return;
        }
        std::vector<std::shared_ptr<ExpressAd>> ads;
        // As with native ads, a positive adCount yields a single ad, and a list left empty is
        // still delivered as a success.
        if (r.entry && slot.adCount > 0)
            ads.push_back(std::make_shared<DesktopExpressAd>(weak, r, kind, slot));
        if (listener.onExpressAdLoad) listener.onExpressAdLoad(std::move(ads));
    });
}

}  // namespace wl
