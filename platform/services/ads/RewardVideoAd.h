#pragma once
#include "platform/services/ads/AdDownloadListener.h"
#include "platform/services/ads/RewardAdInteractionListener.h"

namespace wl {

// A loaded reward video.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;
    virtual void SetRewardAdInteractionListener(RewardAdInteractionListener listener) = 0;
    virtual void SetDownloadListener(AdDownloadListener listener) = 0;
    // Plays the video over the app; once per ad.
    virtual void ShowRewardVideoAd() = 0;
    // Frees the ad; it shows nothing afterwards.
    virtual void Dispose() = 0;
};

}  // namespace wl
