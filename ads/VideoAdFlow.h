#pragma once
#include "ads/AdController.h"
#include "platform/services/ads/FullScreenAdInteractionListener.h"
#include "platform/services/ads/FullScreenVideoAdListener.h"
#include "platform/services/ads/RewardAdInteractionListener.h"
#include "platform/services/ads/RewardVideoAdListener.h"

namespace wl {

// The listeners of reward and full-screen videos: a loaded video is kept and shown once it is
// cached, and forgotten when it closes.
class VideoAdFlow {
public:
    static RewardVideoAdListener RewardListener(Handle<AdController> controller);
    static RewardAdInteractionListener RewardInteraction(Handle<AdController> controller);
    static FullScreenVideoAdListener FullScreenListener(Handle<AdController> controller);
    static FullScreenAdInteractionListener FullScreenInteraction(Handle<AdController> controller);
};

}  // namespace wl
