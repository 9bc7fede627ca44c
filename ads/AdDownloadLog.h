#pragma once
#include "platform/services/ads/AdDownloadListener.h"

namespace wl {

// The download listener of ads that install an app: one log line per state.
class AdDownloadLog {
public:
    static AdDownloadListener Listener();
};

}  // namespace wl
