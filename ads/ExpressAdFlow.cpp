/*
 * Turns the SDK's express callbacks into log lines and controller calls. LoadListener brings the
 * ad to OnExpressAdLoaded, and the controller then attaches Interaction and, for banner and feed,
 * Dislike with the same kind number.
 */
#include "ads/ExpressAdFlow.h"

#include "platform/engine/core/Log.h"

namespace wl {

ExpressAdListener ExpressAdFlow::LoadListener(Handle<AdController> controller, int kind) {
    ExpressAdListener l;
    l.onError = [](int, const std::string& message) { Log::Error("onExpressAdError: " + message); };
    l.onExpressAdLoad = [controller, kind](std::vector<std::shared_ptr<ExpressAd>> ads) {
        // Tested when the SDK answers, not when the listener is made, as the scene may end in
        // between.
        if (ads.empty() || !controller) return;
        controller->OnExpressAdLoaded(kind, ads.front());
    };
    return l;
}

ExpressAdInteractionListener ExpressAdFlow::Interaction(int kind) {
    ExpressAdInteractionListener l;
    l.onAdClicked = [kind] { Log::Info("express OnAdClicked: {0}", kind); };
    l.onAdShow = [kind] { Log::Info("express OnAdShow: {0}", kind); };
    l.onAdViewRenderError = [kind](int code, const std::string& message) {
        Log::Info("express OnAdViewRenderError: {0}, {1}, {2}", kind, code, message);
    };
    l.onAdViewRenderSucc = [kind](float width, float height) {
        Log::Info("express OnAdViewRenderSucc: {0}, {1} x {2}", kind, width, height);
    };
    // Closing does not empty the controller's field; a dislike, a new load or a disposal does.
    l.onAdClose = [kind] { Log::Info("express OnAdClose: {0}", kind); };
    return l;
}

DislikeInteractionCallback ExpressAdFlow::Dislike(Handle<AdController> controller, int kind) {
    DislikeInteractionCallback d;
    d.onShow = [] { Log::Info("express dislike OnShow"); };
    d.onCancel = [] { Log::Info("express dislike OnCancel"); };
    d.onSelected = [controller, kind](int, const std::string& reason) {
        // OnExpressDislike logs the reason itself, so it is written once either way.
        if (controller) controller->OnExpressDislike(kind, reason);
        else Log::Info("express dislike OnSelected:" + reason);
    };
    return d;
}

}  // namespace wl
