#pragma once
#include <memory>

#include "platform/services/ads/AdNative.h"

namespace wl {

class DesktopAdSdk;

// The desktop SDK's ad loader: each call asks the SDK for an ad of the kind the call serves
// and hands the listener the desktop's ad objects.
class DesktopAdNative : public AdNative {
public:
    explicit DesktopAdNative(std::weak_ptr<DesktopAdSdk> sdk) : sdk_(std::move(sdk)) {}

    void LoadSplashAd(const AdSlot& slot, SplashAdListener listener) override;
    void LoadNativeAd(const AdSlot& slot, NativeAdListener listener) override;
    void LoadRewardVideoAd(const AdSlot& slot, RewardVideoAdListener listener) override;
    void LoadExpressRewardAd(const AdSlot& slot, RewardVideoAdListener listener) override;
    void LoadFullScreenVideoAd(const AdSlot& slot, FullScreenVideoAdListener listener) override;
    void LoadExpressFullScreenVideoAd(const AdSlot& slot,
                                      FullScreenVideoAdListener listener) override;
    void LoadExpressBannerAd(const AdSlot& slot, ExpressAdListener listener) override;
    void LoadExpressInterstitialAd(const AdSlot& slot, ExpressAdListener listener) override;
    void LoadNativeExpressAd(const AdSlot& slot, ExpressAdListener listener) override;

private:
    void Reward(const char* call, const AdSlot& slot, RewardVideoAdListener listener);
    void FullScreen(const char* call, const AdSlot& slot, FullScreenVideoAdListener listener);
    void Express(const char* call, const char* kind, const AdSlot& slot,
                 ExpressAdListener listener);

    std::weak_ptr<DesktopAdSdk> sdk_;
};

}  // namespace wl
