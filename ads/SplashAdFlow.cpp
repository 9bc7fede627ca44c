/*
 * Carries one splash from the load answer to its removal. OnLoad shows the ad through the Java
 * manager; skip, time-out, close and most clicks lead to End, which removes the view and runs the
 * controller's splash action. A failed or empty load goes straight to the action. The callbacks
 * share ownership of the flow, so it lives as long as they do.
 */
#include "ads/SplashAdFlow.h"

#include "ads/AdDownloadLog.h"
#include "platform/engine/core/Log.h"
#include "platform/services/JavaObject.h"
#include "platform/services/ads/AdInteraction.h"
#include "platform/services/ads/AdSdk.h"
#include "platform/services/ads/SplashAd.h"

namespace wl {

SplashAdListener SplashAdFlow::LoadListener(const std::shared_ptr<SplashAdFlow>& flow) {
    SplashAdListener l;
    l.onError = [flow](int code, const std::string& message) { flow->OnError(code, message); };
    l.onSplashAdLoad = [flow](std::shared_ptr<SplashAd> ad) { flow->OnLoad(ad); };
    return l;
}

SplashAdInteractionListener SplashAdFlow::InteractionListener(
    const std::shared_ptr<SplashAdFlow>& flow) {
    SplashAdInteractionListener l;
    l.onAdClicked = [flow](int type) { flow->OnClicked(type); };
    l.onAdShow = [](int type) { Log::Info("splash OnAdShow: {0}", type); };
    l.onAdSkip = [flow] {
        Log::Info("splash OnAdSkip");
        flow->End();
    };
    l.onAdTimeOver = [flow] {
        Log::Info("splash OnAdTimeOver");
        flow->End();
    };
    l.onAdClose = [flow] {
        Log::Info("splash OnAdClose");
        flow->End();
    };
    return l;
}

void SplashAdFlow::OnError(int code, const std::string& message) {
    Log::Error("splash load On error:{0}, {1}", code, message);
    RunAction();
}

void SplashAdFlow::OnLoad(const std::shared_ptr<SplashAd>& ad) {
    if (!ad) {
        RunAction();
        return;
    }
    // Without a controller the ad is not stored, but it is still shown.
    if (AdController* c = controller_.Get()) c->splashAd = ad;
    // shared_from_this throws unless a shared_ptr owns the flow, as LoadSplash arranges. The
    // listener is set before the show call, so no early event is missed.
    ad->SetSplashInteractionListener(InteractionListener(shared_from_this()));
    if (ad->GetInteractionType() == AdInteraction::kDownload)
        ad->SetDownloadListener(AdDownloadLog::Listener());
    if (manager_ && activity_) manager_->Call(AdSdk::kShowSplashAd, activity_, ad->AndroidObject());
}

void SplashAdFlow::OnClicked(int type) {
    Log::Info("splash OnAdClicked: {0}", type);
    // An app download goes on behind the splash, which stays until skipped or timed out.
    if (type != AdInteraction::kDownload) End();
}

void SplashAdFlow::End() {
    // The view goes first, so the action starts with the splash already gone.
    if (manager_ && activity_) manager_->Call(AdSdk::kDestroySplashView, activity_);
    RunAction();
}

void SplashAdFlow::RunAction() {
    if (AdController* c = controller_.Get()) c->RunSplashAction();
}

}  // namespace wl
