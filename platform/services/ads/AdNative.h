#pragma once
#include "platform/services/ads/AdSlot.h"
#include "platform/services/ads/ExpressAdListener.h"
#include "platform/services/ads/FullScreenVideoAdListener.h"
#include "platform/services/ads/NativeAdListener.h"
#include "platform/services/ads/RewardVideoAdListener.h"
#include "platform/services/ads/SplashAdListener.h"

namespace wl {

// The SDK's ad loader. Each load answers once through its listener, later, on the Android UI
// thread. A slot with an express view size asks for an express ad of the call's kind.
class AdNative {
public:
    virtual ~AdNative() = default;
    virtual void LoadSplashAd(const AdSlot& slot, SplashAdListener listener) = 0;
    virtual void LoadNativeAd(const AdSlot& slot, NativeAdListener listener) = 0;
    virtual void LoadRewardVideoAd(const AdSlot& slot, RewardVideoAdListener listener) = 0;
    virtual void LoadExpressRewardAd(const AdSlot& slot, RewardVideoAdListener listener) = 0;
    virtual void LoadFullScreenVideoAd(const AdSlot& slot, FullScreenVideoAdListener listener) = 0;
    virtual void LoadExpressFullScreenVideoAd(const AdSlot& slot,
                                              FullScreenVideoAdListener listener) = 0;
    virtual void LoadExpressBannerAd(const AdSlot& slot, ExpressAdListener listener) = 0;
    virtual void LoadExpressInterstitialAd(const AdSlot& slot, ExpressAdListener listener) = 0;
    // Express feed ads.
    virtual void LoadNativeExpressAd(const AdSlot& slot, ExpressAdListener listener) = 0;
};

}  // namespace wl
