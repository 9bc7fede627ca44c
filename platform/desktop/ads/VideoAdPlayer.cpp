/*
 * Plays a simulated video ad: a still picture with a count-down in place of the video. Play builds
 * the view and starts a one-second timer, and Tick re-arms it until the seconds run out. Running
 * out and skipping both go through Ended, which swaps the skip button for the close button; only a
 * tap on close then hides the view and reports onClose. Events are posted through the SDK by Emit.
 */
#include "platform/desktop/ads/VideoAdPlayer.h"

#include "platform/desktop/ads/AdLayouts.h"
#include "platform/desktop/ads/AppDownloadSimulation.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/AdInteraction.h"

namespace wl {

VideoAdPlayer::VideoAdPlayer(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad, std::string prefix,
                             bool skippable)
    : sdk_(std::move(sdk)), ad_(std::move(ad)), prefix_(std::move(prefix)), skippable_(skippable) {}

VideoAdPlayer::~VideoAdPlayer() {
    if (auto sdk = sdk_.lock()) sdk->timers().Cancel(timer_);
}

bool VideoAdPlayer::onScreen() const { return view_ && view_->shown(); }

void VideoAdPlayer::Play(Events events, AdDownloadListener download) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    if (played_) {
        Log::Warning("[AdSdk] {0}: a video ad plays once", prefix_);
        return;
    }
    played_ = true;
    events_ = std::move(events);
    download_ = std::move(download);
    // Without an entry the ad lasts one second, so the first Tick completes it.
    remaining_ = ad_.entry ? ad_.entry->seconds : 1;
    AdView::Layout layout = AdLayouts::FullScreen(prefix_, ad_.picture, sdk->Label("广告", "Ad"));
    layout.items.push_back({prefix_ + "Countdown", std::to_string(remaining_), {0, 1}, {90, 70}, {20, -10}, false, true});
    AdView::Item close = AdLayouts::CornerButton(prefix_ + "Close", sdk->Label("关闭", "Close"));
    // Laid out from the start but inactive until Ended turns it on, so the ad cannot be closed
    // while it is playing.
    close.active = false;
    layout.items.push_back(close);
    if (skippable_) layout.items.push_back(AdLayouts::CornerButton(prefix_ + "Skip", sdk->Label("跳过", "Skip")));
    view_ = std::make_unique<AdView>(layout, [this](const std::string& name) { OnTap(name); });
    view_->Show();
    Log::Info("[AdSdk] {0} plays: {1}", prefix_, ad_.entry ? ad_.entry->title : "");
    Emit(events_.onShow);
    std::weak_ptr<VideoAdPlayer> self = weak_from_this();
    timer_ = sdk->timers().After(1, [self] {
        if (auto s = self.lock()) s->Tick();
    });
}

// With 2 seconds the label goes 2, 1, 0; the second tick ends the ad and reports onComplete. A
// skipped or stopped ad returns early and never reports completion.
void VideoAdPlayer::Tick() {
    auto sdk = sdk_.lock();
    if (!sdk || ended_) return;
    --remaining_;
    if (view_) view_->SetLabel(prefix_ + "Countdown", std::to_string(remaining_));
    if (remaining_ > 0) {
        std::weak_ptr<VideoAdPlayer> self = weak_from_this();
        timer_ = sdk->timers().After(1, [self] {
            if (auto s = self.lock()) s->Tick();
        });
        return;
    }
    Ended();
    Emit(events_.onComplete);
}

// Leaves reporting to the caller, because the same change follows both a completed and a skipped
// video.
void VideoAdPlayer::Ended() {
    ended_ = true;
    if (auto sdk = sdk_.lock()) sdk->timers().Cancel(timer_);
    if (!view_) return;
    view_->SetActive(prefix_ + "Skip", false);
    view_->SetActive(prefix_ + "Close", true);
}

void VideoAdPlayer::OnTap(const std::string& name) {
    auto sdk = sdk_.lock();
    if (!sdk || !view_) return;
    // Not tied to ended_, so the picture still takes clicks while the close button is waiting.
    if (name == view_->layout().pictureName) {
        Emit(events_.onBarClick);
        if (ad_.interactionType != AdInteraction::kDownload) return;
        if (downloading_) downloading_->Click();
        else downloading_ = sdk->StartDownload(ad_.app, ad_.downloadFails, download_);
    } else if (name == prefix_ + "Skip" && !ended_) {
        Ended();
        Emit(events_.onSkip);
    } else if (name == prefix_ + "Close" && ended_) {
        // The view is hidden, not destroyed, because this code runs inside the view's own tap
        // callback.
        view_->Hide();
        Log::Info("[AdSdk] {0} closed", prefix_);
        Emit(events_.onClose);
    }
}

// Sets ended_ as well as cancelling the timer, so a Tick that still arrives does nothing. Events
// already posted are not called back.
void VideoAdPlayer::Stop() {
    ended_ = true;
    if (auto sdk = sdk_.lock()) sdk->timers().Cancel(timer_);
    if (view_) view_->Hide();
}

// Callbacks the caller left empty are skipped, so Events may be filled in part.
void VideoAdPlayer::Emit(const std::function<void()>& event) {
    auto sdk = sdk_.lock();
    if (sdk && event) sdk->Post(event);
}

}  // namespace wl
