/*
 * Runs a full-screen splash ad from showing to removal. Show builds the view and starts two timers
 * that re-arm themselves: a one-second count-down and a check for the app being paused. Either of
 * them, or a tap, can end the ad through Finish, whose finished_ flag then shuts the other paths,
 * while the view stays up until RemoveView. Listener calls go through Report, which posts them to
 * the SDK instead of calling inline. The SDK is held weakly, so it is locked before use.
 */
#include "platform/desktop/ads/DesktopSplashAd.h"

#include "platform/desktop/ads/AdLayouts.h"
#include "platform/desktop/ads/AppDownloadSimulation.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/engine/core/EngineCore.h"
#include "platform/engine/core/Log.h"
#include "platform/services/ads/AdInteraction.h"

namespace wl {

DesktopSplashAd::DesktopSplashAd(std::weak_ptr<DesktopAdSdk> sdk, AdLoadResult ad)
    : JavaObject(kClass), sdk_(std::move(sdk)), ad_(std::move(ad)) {}

// The timer callbacks hold weak pointers and would do nothing once the ad is gone; cancelling also
// takes them off the SDK's timers.
DesktopSplashAd::~DesktopSplashAd() {
    if (auto sdk = sdk_.lock()) {
        sdk->timers().Cancel(countdownTimer_);
        sdk->timers().Cancel(watchTimer_);
    }
}

void DesktopSplashAd::SetSplashInteractionListener(SplashAdInteractionListener listener) {
    interaction_ = std::move(listener);
}

void DesktopSplashAd::SetDownloadListener(AdDownloadListener listener) {
    download_ = std::move(listener);
}

// In a const method shared_from_this gives a pointer to const, so the result is cast down to this
// class first and the const is then dropped.
std::shared_ptr<JavaObject> DesktopSplashAd::AndroidObject() const {
    return std::const_pointer_cast<DesktopSplashAd>(
        std::static_pointer_cast<const DesktopSplashAd>(shared_from_this()));
}

std::weak_ptr<DesktopSplashAd> DesktopSplashAd::Self() {
    return std::static_pointer_cast<DesktopSplashAd>(shared_from_this());
}

bool DesktopSplashAd::onScreen() const { return view_ && view_->shown(); }

// The word and the seconds left, for example "Skip 5"; once the SDK is gone the English word is
// used.
std::string DesktopSplashAd::SkipLabel() const {
    auto sdk = sdk_.lock();
    std::string word = sdk ? sdk->Label("跳过", "Skip") : "Skip";
    return word + " " + std::to_string(remaining_);
}

// Works once per object: shown_ stays set after removal, so a second call does nothing. A
// shared_ptr must already own the ad, since it passes itself to the SDK and takes weak pointers to
// itself.
void DesktopSplashAd::Show() {
    auto sdk = sdk_.lock();
    if (!sdk || shown_) return;
    shown_ = true;
    remaining_ = ad_.entry ? ad_.entry->seconds : 0;
    AdView::Layout layout = AdLayouts::FullScreen("SplashAd", ad_.picture, sdk->Label("广告", "Ad"));
    layout.items.push_back({kSkip, SkipLabel(), {1, 1}, {220, 90}, {-40, -60}, true, true});
    view_ = std::make_unique<AdView>(layout, [this](const std::string& name) { OnTap(name); });
    view_->Show();
    sdk->SetSplashOnScreen(std::static_pointer_cast<DesktopSplashAd>(shared_from_this()));
    Log::Info("[AdSdk] splash shown: {0}", ad_.entry ? ad_.entry->title : std::string());
    // Copied out of the ad so that the posted report does not need this object to be alive.
    const int type = ad_.interactionType;
    Report([type](const SplashAdInteractionListener& l) {
        if (l.onAdShow) l.onAdShow(type);
    });
    std::weak_ptr<DesktopSplashAd> self = Self();
    countdownTimer_ = sdk->timers().After(1, [self] {
        if (auto s = self.lock()) s->CountDown();
    });
    // Last, because its first check runs at once: if the app is already paused, Finish needs the
    // count-down timer set above in order to cancel it.
    WatchBackground();
}

// The label is updated before the test for zero, so an ad of 3 seconds reads 3, 2, 1, 0 and is
// over on the third tick.
void DesktopSplashAd::CountDown() {
    auto sdk = sdk_.lock();
    if (!sdk || finished_) return;
    --remaining_;
    if (view_) view_->SetLabel(kSkip, SkipLabel());
    if (remaining_ > 0) {
        std::weak_ptr<DesktopSplashAd> self = Self();
        countdownTimer_ = sdk->timers().After(1, [self] {
            if (auto s = self.lock()) s->CountDown();
        });
        return;
    }
    Log::Info("[AdSdk] splash count-down over");
    Finish();
    Report([](const SplashAdInteractionListener& l) {
        if (l.onAdTimeOver) l.onAdTimeOver();
    });
}

void DesktopSplashAd::WatchBackground() {
    auto sdk = sdk_.lock();
    if (!sdk || finished_) return;
    // Leaving the app closes the splash, as the activity it sits on goes away.
    if (EngineCore::Current().paused()) {
        Log::Info("[AdSdk] splash closed: the app went to the background");
        Finish();
        Report([](const SplashAdInteractionListener& l) {
            if (l.onAdClose) l.onAdClose();
        });
        return;
    }
    std::weak_ptr<DesktopSplashAd> self = Self();
    // Re-armed without delay, so the pause check repeats until finished_ is set; the new id
    // replaces the old one for Finish to cancel.
    watchTimer_ = sdk->timers().After(0, [self] {
        if (auto s = self.lock()) s->WatchBackground();
    });
}

// The view can still be tapped after the ad is over, hence the finished_ test. Names other than
// the skip button and the picture are ignored.
void DesktopSplashAd::OnTap(const std::string& name) {
    auto sdk = sdk_.lock();
    if (!sdk || finished_) return;
    if (name == kSkip) {
        Log::Info("[AdSdk] splash skipped");
        Finish();
        Report([](const SplashAdInteractionListener& l) {
            if (l.onAdSkip) l.onAdSkip();
        });
        return;
    }
    if (name != kImage) return;
    const int type = ad_.interactionType;
    Report([type](const SplashAdInteractionListener& l) {
        if (l.onAdClicked) l.onAdClicked(type);
    });
    if (type == AdInteraction::kDownload) {
        // The first click creates the download and later ones go to that same object. There is no
        // Finish here, so the count-down and further clicks go on.
        if (downloading_) downloading_->Click();
        else downloading_ = sdk->StartDownload(ad_.app, ad_.downloadFails, download_);
        return;
    }
    Log::Info("[AdSdk] splash clicked: opens {0}", ad_.entry ? ad_.entry->landing : std::string());
    Finish();
}

// May run more than once, as RemoveView calls it again after a skip or time-out. It does not block
// Report, which lets callers finish first and then send the closing event.
void DesktopSplashAd::Finish() {
    finished_ = true;
    if (auto sdk = sdk_.lock()) {
        sdk->timers().Cancel(countdownTimer_);
        sdk->timers().Cancel(watchTimer_);
    }
}

void DesktopSplashAd::RemoveView() {
    Finish();
    if (view_ && view_->shown()) {
        view_->Hide();
        Log::Info("[AdSdk] splash view removed");
    }
    auto sdk = sdk_.lock();
    // Cleared only if the SDK still holds this ad, so removing an older splash leaves a newer one
    // in place. It comes last because it can drop a strong reference to this object.
    if (sdk && sdk->splashOnScreen().get() == this) sdk->SetSplashOnScreen(nullptr);
}

// The listener is copied when the event happens, so replacing it later does not redirect a report
// already posted.
void DesktopSplashAd::Report(std::function<void(const SplashAdInteractionListener&)> call) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    sdk->Post([listener = interaction_, call = std::move(call)] { call(listener); });
}

}  // namespace wl
