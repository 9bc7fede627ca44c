#pragma once
#include "platform/services/ads/AdDownloadListener.h"
#include "platform/services/ads/FullScreenAdInteractionListener.h"

namespace wl {

// A loaded full-screen video.
class FullScreenVideoAd {
public:
    virtual ~FullScreenVideoAd() = default;
    virtual void SetFullScreenVideoAdInteractionListener(FullScreenAdInteractionListener l) = 0;
    virtual void SetDownloadListener(AdDownloadListener listener) = 0;
    // Plays the video over the app; once per ad.
    virtual void ShowFullScreenVideoAd() = 0;
    // Frees the ad; it shows nothing afterwards.
    virtual void Dispose() = 0;
};

}  // namespace wl
