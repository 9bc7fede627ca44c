/*
 * Plays a full-screen video by passing the ad to a VideoAdPlayer and mapping the player's events
 * to the interaction listener. The listeners are copied when the video is shown, so they must be
 * set before that. After Dispose the ad does not play again.
 */
#include "platform/desktop/ads/DesktopFullScreenVideoAd.h"

#include "platform/desktop/ads/VideoAdPlayer.h"
#include "platform/engine/core/Log.h"

namespace wl {

// The last argument is true here and false for reward videos, which wire no skip event.
DesktopFullScreenVideoAd::DesktopFullScreenVideoAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad)
    : player_(std::make_shared<VideoAdPlayer>(std::move(sdk), std::move(ad), kPrefix, true)) {}

// The player is shared, so dropping this reference alone need not end it.
DesktopFullScreenVideoAd::~DesktopFullScreenVideoAd() { player_->Stop(); }

void DesktopFullScreenVideoAd::SetFullScreenVideoAdInteractionListener(
    FullScreenAdInteractionListener l) {
    interaction_ = std::move(l);
}

void DesktopFullScreenVideoAd::SetDownloadListener(AdDownloadListener listener) {
    download_ = std::move(listener);
}

bool DesktopFullScreenVideoAd::onScreen() const { return player_->onScreen(); }

void DesktopFullScreenVideoAd::ShowFullScreenVideoAd() {
    if (disposed_) {
        Log::Warning("[AdSdk] a disposed full-screen video does not play");
        return;
    }
    VideoAdPlayer::Events e;
    e.onShow = interaction_.onAdShow;
    e.onBarClick = interaction_.onAdVideoBarClick;
    e.onComplete = interaction_.onVideoComplete;
    e.onSkip = interaction_.onSkippedVideo;
    e.onClose = interaction_.onAdClose;
    player_->Play(std::move(e), download_);
}

void DesktopFullScreenVideoAd::Dispose() {
    disposed_ = true;
    player_->Stop();
}

}  // namespace wl
