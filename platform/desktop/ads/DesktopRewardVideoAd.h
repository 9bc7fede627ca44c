#pragma once
#include <memory>

#include "platform/desktop/ads/AdLoadResult.h"
#include "platform/services/ads/RewardVideoAd.h"

namespace wl {

class DesktopAdSdk;
class VideoAdPlayer;

// A reward video of the desktop SDK ("RewardAdView" on screen): when the video has played to
// its end it reports the video complete and the reward check (verified or refused, as the
// outcomes said at its load) with the slot's reward, then waits for its close button.
class DesktopRewardVideoAd : public RewardVideoAd {
public:
    static constexpr const char* kPrefix = "RewardAd";

    DesktopRewardVideoAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad);
    ~DesktopRewardVideoAd() override;

    void SetRewardAdInteractionListener(RewardAdInteractionListener listener) override;
    void SetDownloadListener(AdDownloadListener listener) override;
    void ShowRewardVideoAd() override;
    void Dispose() override;

    bool disposed() const { return disposed_; }
    bool onScreen() const;

private:
    AdLoadResult ad_;
    RewardAdInteractionListener interaction_;
    AdDownloadListener download_;
    std::shared_ptr<VideoAdPlayer> player_;
    bool disposed_ = false;
};

}  // namespace wl
