/*
 * Plays a reward video through a VideoAdPlayer and adds the reward check to the end of the video.
 * The listeners are copied when the video is shown, so they must be set before that; after Dispose
 * the ad does not play again.
 */
#include "platform/desktop/ads/DesktopRewardVideoAd.h"

#include "platform/desktop/ads/VideoAdPlayer.h"
#include "platform/engine/core/Log.h"

namespace wl {

// ad_ is declared before player_, so it is copied before ad is moved into the player.
DesktopRewardVideoAd::DesktopRewardVideoAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad)
    : ad_(ad), player_(std::make_shared<VideoAdPlayer>(std::move(sdk), std::move(ad), kPrefix, false)) {}

DesktopRewardVideoAd::~DesktopRewardVideoAd() { player_->Stop(); }

void DesktopRewardVideoAd::SetRewardAdInteractionListener(RewardAdInteractionListener listener) {
    interaction_ = std::move(listener);
}

void DesktopRewardVideoAd::SetDownloadListener(AdDownloadListener listener) {
    download_ = std::move(listener);
}

bool DesktopRewardVideoAd::onScreen() const { return player_->onScreen(); }

void DesktopRewardVideoAd::ShowRewardVideoAd() {
    if (disposed_) {
        Log::Warning("[AdSdk] a disposed reward video does not play");
        return;
    }
    const RewardAdInteractionListener l = interaction_;
    const bool verified = ad_.rewardVerified;
    const std::string name = ad_.entry ? ad_.entry->rewardName : "";
    // Without an entry the reward is reported as 0 with an empty name.
    const int amount = ad_.entry ? ad_.entry->rewardAmount : 0;
    VideoAdPlayer::Events e;
    e.onShow = l.onAdShow;
    e.onBarClick = l.onAdVideoBarClick;
    e.onClose = l.onAdClose;
    // Holds copies, not this ad. Completion is reported before the check, and a refused reward is
    // reported too, with verified false.
    e.onComplete = [l, verified, amount, name] {
        if (l.onVideoComplete) l.onVideoComplete();
        if (l.onRewardVerify) l.onRewardVerify(verified, amount, name);
    };
    player_->Play(std::move(e), download_);
}

void DesktopRewardVideoAd::Dispose() {
    disposed_ = true;
    player_->Stop();
}

}  // namespace wl
