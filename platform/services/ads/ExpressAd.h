#pragma once
#include "platform/services/ads/AdDownloadListener.h"
#include "platform/services/ads/DislikeInteractionCallback.h"
#include "platform/services/ads/ExpressAdInteractionListener.h"

namespace wl {

// A loaded express ad (banner, interstitial or feed), rendered by the SDK into the view size
// its slot asked for. AdSdk::DestroyExpressAd takes it off the screen.
class ExpressAd {
public:
    virtual ~ExpressAd() = default;
    virtual int GetInteractionType() const = 0;
    virtual void SetExpressInteractionListener(ExpressAdInteractionListener listener) = 0;
    virtual void SetDownloadListener(AdDownloadListener listener) = 0;
    virtual void SetDislikeCallback(DislikeInteractionCallback callback) = 0;
    // Banners that hold several ads turn to the next one after this many milliseconds.
    virtual void SetSlideIntervalTime(int milliseconds) = 0;
    virtual void ShowExpressAd() = 0;
};

}  // namespace wl
