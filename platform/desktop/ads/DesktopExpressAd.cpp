/*
 * Shows one loaded ad as a banner, an interstitial or a feed box and turns taps into listener
 * calls. ShowExpressAd builds the layout, and the view reports each tap by item name to OnTap,
 * which compares it with names made from the same prefix_. Listener calls are posted through the
 * SDK with a copy of the listener taken at that moment, so one set after showing misses the show
 * events. Once the SDK is gone, showing and tapping do nothing.
 */
#include "platform/desktop/ads/DesktopExpressAd.h"

#include "platform/desktop/ads/AdLayouts.h"
#include "platform/desktop/ads/AppDownloadSimulation.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/AdInteraction.h"

namespace wl {

namespace {
// The dislike callback gets this text in every language; only the button's label is translated.
constexpr const char* kReason = "不感兴趣";
}

DesktopExpressAd::DesktopExpressAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad,
                                   std::string kind, AdSlot slot)
    : sdk_(std::move(sdk)), ad_(std::move(ad)), kind_(std::move(kind)), slot_(std::move(slot)) {
    // Any kind other than banner and interstitial takes the feed names.
    prefix_ = kind_ == AdCatalog::kBanner         ? "ExpressBannerAd"
              : kind_ == AdCatalog::kInterstitial ? "ExpressInterstitialAd"
                                                  : "ExpressFeedAd";
}

// Defaulted here because deleting view_ needs the complete AdView, which the header only declares.
DesktopExpressAd::~DesktopExpressAd() = default;

void DesktopExpressAd::SetExpressInteractionListener(ExpressAdInteractionListener listener) {
    interaction_ = std::move(listener);
}

void DesktopExpressAd::SetDownloadListener(AdDownloadListener listener) {
    download_ = std::move(listener);
}

void DesktopExpressAd::SetDislikeCallback(DislikeInteractionCallback callback) {
    dislike_ = std::move(callback);
}

void DesktopExpressAd::SetSlideIntervalTime(int milliseconds) { slideIntervalMs_ = milliseconds; }

bool DesktopExpressAd::onScreen() const { return view_ && view_->shown(); }

void DesktopExpressAd::ShowExpressAd() {
    auto sdk = sdk_.lock();
    // A refused show is silent: no listener call tells the caller. An ad closed by its button is
    // not destroyed and may be shown again with a new view.
    if (!sdk || destroyed_ || onScreen()) return;
    const std::string tag = sdk->Label("广告", "Ad");
    const float aspect = AdLayouts::Aspect(ad_.picture.get(), slot_.expressViewAcceptedWidth,
                                           slot_.expressViewAcceptedHeight);
    AdView::Layout layout;
    if (kind_ == AdCatalog::kBanner) layout = AdLayouts::Banner(prefix_, ad_.picture, aspect, tag);
    else layout = AdLayouts::Box(prefix_, ad_.picture, aspect, kind_ == AdCatalog::kFeed ? -450 : 0, tag);
    if (kind_ == AdCatalog::kInterstitial) {
        layout.items.push_back(AdLayouts::CornerButton(prefix_ + "Close", sdk->Label("关闭", "Close")));
    } else {
        layout.items.push_back(AdLayouts::CornerButton(prefix_ + "Dislike", "×"));
        // The dislike dialog, closed until the dislike button opens it.
        AdView::Item reason{prefix_ + "DislikeReason", sdk->Label(kReason, "Not interested"),
                            {0.5f, 0.5f}, {320, 70}, {-170, 0}, true, false};
        // The two buttons are 320 wide and their positions 340 apart (-170 and 170), which leaves
        // 20 between them.
        AdView::Item cancel{prefix_ + "DislikeCancel", sdk->Label("取消", "Cancel"),
                            {0.5f, 0.5f}, {320, 70}, {170, 0}, true, false};
        layout.items.push_back(reason);
        layout.items.push_back(cancel);
    }
    // The handler holds a bare this, which relies on the ad owning the view.
    view_ = std::make_unique<AdView>(layout, [this](const std::string& name) { OnTap(name); });
    view_->Show();
    Log::Info("[AdSdk] express {0} shown: {1}", kind_, ad_.entry ? ad_.entry->title : "");
    // The size reported as rendered is the one the slot asked for, not one measured from the view.
    const float w = slot_.expressViewAcceptedWidth, h = slot_.expressViewAcceptedHeight;
    sdk->Post([l = interaction_, w, h] {
        if (l.onAdShow) l.onAdShow();
        if (l.onAdViewRenderSucc) l.onAdViewRenderSucc(w, h);
    });
}

// Listener calls are posted rather than made here, so a listener that drops the ad does not do so
// inside its view's tap handler.
void DesktopExpressAd::OnTap(const std::string& name) {
    auto sdk = sdk_.lock();
    if (!sdk || !view_) return;
    if (name == view_->layout().pictureName) {
        sdk->Post([l = interaction_] {
            if (l.onAdClicked) l.onAdClicked();
        });
        if (ad_.interactionType != AdInteraction::kDownload) {
            Log::Info("[AdSdk] express ad clicked: opens {0}", ad_.entry ? ad_.entry->landing : "");
        } else if (downloading_) {
            // Later clicks go to the download the first one started, so an ad starts at most one.
            // It keeps the download listener it was given then.
            downloading_->Click();
        } else {
            downloading_ = sdk->StartDownload(ad_.app, ad_.downloadFails, download_);
        }
    } else if (name == prefix_ + "Close") {
        // Hidden but not deleted, since this code is running from the view's own callback.
        view_->Hide();
        sdk->Post([l = interaction_] {
            if (l.onAdClose) l.onAdClose();
        });
    } else if (name == prefix_ + "Dislike") {
        SetDialogOpen(true);
        sdk->Post([d = dislike_] {
            if (d.onShow) d.onShow();
        });
    } else if (name == prefix_ + "DislikeReason") {
        // Picking the reason closes only the dialog; the ad stays up until DestroyExpressAd. Index
        // 0 is the single reason on offer.
        SetDialogOpen(false);
        sdk->Post([d = dislike_] {
            if (d.onSelected) d.onSelected(0, kReason);
        });
    } else if (name == prefix_ + "DislikeCancel") {
        SetDialogOpen(false);
        sdk->Post([d = dislike_] {
            if (d.onCancel) d.onCancel();
        });
    }
}

void DesktopExpressAd::SetDialogOpen(bool open) {
    view_->SetActive(prefix_ + "DislikeReason", open);
    view_->SetActive(prefix_ + "DislikeCancel", open);
}

// The flag is set even if the ad was never shown, so a later ShowExpressAd is refused. onAdClose
// is not reported.
void DesktopExpressAd::Destroy() {
    destroyed_ = true;
    if (view_ && view_->shown()) {
        view_->Hide();
        Log::Info("[AdSdk] express {0} destroyed", kind_);
    }
}

}  // namespace wl
