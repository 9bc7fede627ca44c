/*
 * Answers the bridge's calls by method name: the constructor binds each name to a handler, and
 * both show calls end in Show, differing only in the banner flag.
 */
#include "platform/desktop/ads/DesktopNativeAdManager.h"

#include "platform/desktop/ads/DesktopNativeAd.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/AdSdk.h"

namespace wl {

DesktopNativeAdManager::DesktopNativeAdManager() : JavaObject(AdSdk::kNativeAdManagerClass) {
    using Obj = std::shared_ptr<JavaObject>;
    // shared_from_this needs the manager to be owned by a shared_ptr by the time this is called.
    Bind<>(AdSdk::kGetNativeAdManager, [this] { return shared_from_this(); });
    Bind<Obj, Obj>(AdSdk::kShowNativeBannerAd,
                   [this](const Obj& activity, const Obj& ad) { Show(activity, ad, true); });
    Bind<Obj, Obj>(AdSdk::kShowNativeInterstitialAd,
                   [this](const Obj& activity, const Obj& ad) { Show(activity, ad, false); });
}

void DesktopNativeAdManager::Show(const std::shared_ptr<JavaObject>& activity,
                                  const std::shared_ptr<JavaObject>& ad, bool banner) {
    // The cast gives null for a missing ad as well as for another kind of object, so one check
    // covers both. The activity only has to be present.
    auto native = std::dynamic_pointer_cast<DesktopNativeAd>(ad);
    if (!activity || !native) {
        Log::Error("[AdSdk] a native ad is shown with the activity and a loaded native ad");
        return;
    }
    native->Show(banner);
}

}  // namespace wl
