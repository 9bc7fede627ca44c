/*
 * Builds the listeners that take a reward or full-screen video from load to close. The load
 * callback attaches the interaction and download listeners and stores the ad in the controller,
 * the cached callback shows it from there, and closing empties the field. No state is kept here:
 * rewardAd and fullScreenVideoAd on the controller link the steps.
 */
#include "ads/VideoAdFlow.h"

#include "ads/AdDownloadLog.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/FullScreenVideoAd.h"
#include "platform/services/ads/RewardVideoAd.h"

namespace wl {

RewardVideoAdListener VideoAdFlow::RewardListener(Handle<AdController> controller) {
    RewardVideoAdListener l;
    l.onError = [](int, const std::string& message) { Log::Error("OnRewardError: " + message); };
    l.onRewardVideoAdLoad = [controller](std::shared_ptr<RewardVideoAd> ad) {
        if (!controller || !ad) return;
        ad->SetRewardAdInteractionListener(RewardInteraction(controller));
        ad->SetDownloadListener(AdDownloadLog::Listener());
        // Last, because the move leaves the local pointer empty.
        controller->rewardAd = std::move(ad);
    };
    l.onRewardVideoCached = [controller] {
        // Shows whatever rewardAd holds at this moment; if the ad was disposed of meanwhile, the
        // controller only logs that nothing is loaded.
        if (controller) controller->ShowRewardAd();
    };
    return l;
}

RewardAdInteractionListener VideoAdFlow::RewardInteraction(Handle<AdController> controller) {
    RewardAdInteractionListener l;
    l.onAdShow = [] { Log::Info("reward OnAdShow"); };
    l.onAdVideoBarClick = [] { Log::Info("reward OnAdVideoBarClick"); };
    l.onVideoComplete = [] { Log::Info("reward OnVideoComplete"); };
    l.onVideoError = [] { Log::Info("reward OnVideoError"); };
    l.onAdClose = [controller] {
        Log::Info("reward OnAdClose");
        // After closing, another show needs a new load first.
        if (controller) controller->rewardAd.reset();
    };
    l.onRewardVerify = [controller](bool verified, int amount, const std::string& name) {
        // Goes through the controller and not the ad, so it still works if closing has already
        // emptied rewardAd.
        if (controller) controller->OnRewardVerify(verified, amount, name);
    };
    return l;
}

FullScreenVideoAdListener VideoAdFlow::FullScreenListener(Handle<AdController> controller) {
    FullScreenVideoAdListener l;
    l.onError = [](int, const std::string& message) {
        Log::Error("OnFullScreenError: " + message);
    };
    l.onFullScreenVideoAdLoad = [controller](std::shared_ptr<FullScreenVideoAd> ad) {
        if (!controller || !ad) return;
        ad->SetFullScreenVideoAdInteractionListener(FullScreenInteraction(controller));
        ad->SetDownloadListener(AdDownloadLog::Listener());
        // After an express load, this is where an earlier video still held is replaced.
        controller->fullScreenVideoAd = std::move(ad);
    };
    l.onFullScreenVideoCached = [controller] {
        if (controller) controller->ShowFullScreenVideoAd();
    };
    return l;
}

FullScreenAdInteractionListener VideoAdFlow::FullScreenInteraction(
    Handle<AdController> controller) {
    FullScreenAdInteractionListener l;
    l.onAdShow = [] { Log::Info("fullscreen OnAdShow"); };
    l.onAdVideoBarClick = [] { Log::Info("fullscreen OnAdVideoBarClick"); };
    l.onVideoComplete = [] { Log::Info("fullscreen OnVideoComplete"); };
    // Skipping and completing only log; onAdClose is the one callback here that changes the
    // controller.
    l.onSkippedVideo = [] { Log::Info("fullscreen OnSkippedVideo"); };
    l.onAdClose = [controller] {
        Log::Info("fullscreen OnAdClose");
        if (controller) controller->fullScreenVideoAd.reset();
    };
    return l;
}

}  // namespace wl
