/*
 * Puts a loaded native ad on screen as a banner or an interstitial and handles its taps. Show
 * picks the layout and adds the close button; the view then reports taps to OnTap by item name.
 * Nothing is reported to a listener, only logged.
 */
#include "platform/desktop/ads/DesktopNativeAd.h"

#include "platform/desktop/ads/AdLayouts.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/engine/core/Log.h"

namespace wl {

DesktopNativeAd::DesktopNativeAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad)
    : JavaObject(kClass), sdk_(std::move(sdk)), ad_(std::move(ad)) {}

DesktopNativeAd::~DesktopNativeAd() = default;

bool DesktopNativeAd::onScreen() const { return view_ && view_->shown(); }

void DesktopNativeAd::Show(bool banner) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    const std::string prefix = banner ? "NativeBannerAd" : "NativeInterstitialAd";
    const std::string tag = sdk->Label("广告", "Ad");
    const float aspect = AdLayouts::Aspect(ad_.picture.get());
    AdView::Layout layout = banner ? AdLayouts::Banner(prefix, ad_.picture, aspect, tag)
                                   : AdLayouts::Box(prefix, ad_.picture, aspect, 0, tag);
    layout.items.push_back(AdLayouts::CornerButton(prefix + "Close", sdk->Label("关闭", "Close")));
    // Showing again replaces the view, so the old one is taken down first.
    if (view_) view_->Hide();
    view_ = std::make_unique<AdView>(layout, [this](const std::string& name) { OnTap(name); });
    view_->Show();
    Log::Info("[AdSdk] native {0} shown: {1}", banner ? "banner" : "interstitial",
              ad_.entry ? ad_.entry->title : std::string());
}

void DesktopNativeAd::OnTap(const std::string& name) {
    if (!view_) return;
    if (name == view_->layout().pictureName) {
        Log::Info("[AdSdk] native ad clicked: opens {0}", ad_.entry ? ad_.entry->landing : "");
        return;
    }
    // Every tap that is not on the picture closes the ad, so another tappable item would need its
    // own branch above. The view is only hidden because its callback is still running.
    Log::Info("[AdSdk] native ad closed");
    view_->Hide();
}

}  // namespace wl
