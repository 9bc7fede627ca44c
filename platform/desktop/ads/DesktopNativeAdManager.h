#pragma once
#include <memory>

#include "platform/services/JavaObject.h"

namespace wl {


// The SDK's Android-side native-ad manager on the desktop: "getNativeAdManager" (static) gives
// the one manager; "showNativeBannerAd"(activity, ad) and "showNativeIntersititialAd"(activity,
// ad) put a loaded native ad on screen as a banner or as an interstitial.
class DesktopNativeAdManager : public JavaObject {
public:
    DesktopNativeAdManager();

private:
    void Show(const std::shared_ptr<JavaObject>& activity, const std::shared_ptr<JavaObject>& ad,
              bool banner);
};

}  // namespace wl
