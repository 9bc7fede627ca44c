#pragma once
#include <memory>
#include <string>

#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/services/ads/AdSlot.h"
#include "platform/services/ads/ExpressAd.h"

namespace wl {

class AdView;
class AppDownloadSimulation;
class DesktopAdSdk;

// An express ad of the desktop SDK, rendered into the view size of its slot: a banner along
// the bottom, an interstitial or a feed ad in the middle of the screen. It reports being shown
// and rendered, clicks (which start the app download of a download-type ad) and, for the
// interstitial, its close button. Banners and feed ads have a dislike button that opens the
// dislike dialog: a reason to pick, or cancel.
class DesktopExpressAd : public ExpressAd, public std::enable_shared_from_this<DesktopExpressAd> {
public:
    DesktopExpressAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad, std::string kind,
                     AdSlot slot);
    ~DesktopExpressAd() override;

    int GetInteractionType() const override { return ad_.interactionType; }
    void SetExpressInteractionListener(ExpressAdInteractionListener listener) override;
    void SetDownloadListener(AdDownloadListener listener) override;
    void SetDislikeCallback(DislikeInteractionCallback callback) override;
    void SetSlideIntervalTime(int milliseconds) override;
    void ShowExpressAd() override;

    // Off the screen for good (AdSdk::DestroyExpressAd).
    void Destroy();
    bool destroyed() const { return destroyed_; }
    bool onScreen() const;
    int slideIntervalMs() const { return slideIntervalMs_; }
    // "ExpressBannerAd", "ExpressInterstitialAd" or "ExpressFeedAd": the names on screen.
    const std::string& prefix() const { return prefix_; }

private:
    void OnTap(const std::string& name);
    void SetDialogOpen(bool open);

    std::weak_ptr<DesktopAdSdk> sdk_;
    AdLoadResult ad_;
    std::string kind_;
    AdSlot slot_;
    std::string prefix_;
    ExpressAdInteractionListener interaction_;
    AdDownloadListener download_;
    DislikeInteractionCallback dislike_;
    std::unique_ptr<AdView> view_;
    std::shared_ptr<AppDownloadSimulation> downloading_;
    int slideIntervalMs_ = 0;
    bool destroyed_ = false;
};

}  // namespace wl
