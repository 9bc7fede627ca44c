#pragma once
#include <memory>
#include <string>

#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/services/JavaObject.h"

namespace wl {

class AdView;
class DesktopAdSdk;

// A native ad of the desktop SDK: an object of the Android side, which the native-ad manager
// shows as a banner along the bottom of the screen or as an interstitial in its middle, with a
// close button. A click on its picture opens the ad's page (logged).
class DesktopNativeAd : public JavaObject {
public:
    static constexpr const char* kClass = "com.adsdk.android.NativeAd";
    static constexpr const char* kBannerView = "NativeBannerAdView";
    static constexpr const char* kInterstitialView = "NativeInterstitialAdView";

    DesktopNativeAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad);
    ~DesktopNativeAd() override;

    void Show(bool banner);
    bool onScreen() const;
    const AdView* view() const { return view_.get(); }

private:
    void OnTap(const std::string& name);

    std::weak_ptr<DesktopAdSdk> sdk_;
    AdLoadResult ad_;
    std::unique_ptr<AdView> view_;
};

}  // namespace wl
