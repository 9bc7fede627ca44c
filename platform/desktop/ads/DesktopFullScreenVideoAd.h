#pragma once
#include <memory>

#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/services/ads/FullScreenVideoAd.h"

namespace wl {

class DesktopAdSdk;
class VideoAdPlayer;

// A full-screen video of the desktop SDK ("FullScreenAdView" on screen), which may be skipped;
// it reports the video complete or skipped, then waits for its close button.
class DesktopFullScreenVideoAd : public FullScreenVideoAd {
public:
    static constexpr const char* kPrefix = "FullScreenAd";

    DesktopFullScreenVideoAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad);
    ~DesktopFullScreenVideoAd() override;

    void SetFullScreenVideoAdInteractionListener(FullScreenAdInteractionListener l) override;
    void SetDownloadListener(AdDownloadListener listener) override;
    void ShowFullScreenVideoAd() override;
    void Dispose() override;

    bool disposed() const { return disposed_; }
    bool onScreen() const;

private:
    FullScreenAdInteractionListener interaction_;
    AdDownloadListener download_;
    std::shared_ptr<VideoAdPlayer> player_;
    bool disposed_ = false;
};

}  // namespace wl
