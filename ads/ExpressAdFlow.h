#pragma once
#include "ads/AdController.h"
#include "platform/services/ads/DislikeInteractionCallback.h"
#include "platform/services/ads/ExpressAdInteractionListener.h"
#include "platform/services/ads/ExpressAdListener.h"

namespace wl {

// The listeners that express ads share, told apart by kind (AdController::kExpressFeed,
// kExpressBanner, kExpressInterstitial).
class ExpressAdFlow {
public:
    // Takes the first ad of a load to the controller; an empty list does nothing.
    static ExpressAdListener LoadListener(Handle<AdController> controller, int kind);
    // Only logs.
    static ExpressAdInteractionListener Interaction(int kind);
    // A picked reason takes the banner or feed ad away.
    static DislikeInteractionCallback Dislike(Handle<AdController> controller, int kind);
};

}  // namespace wl
