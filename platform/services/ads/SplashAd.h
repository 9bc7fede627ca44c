#pragma once
#include <memory>

#include "platform/services/ads/AdDownloadListener.h"
#include "platform/services/ads/SplashAdInteractionListener.h"

namespace wl {

class JavaObject;

// A loaded splash ad. The splash-ad manager on the Android side shows it.
class SplashAd {
public:
    virtual ~SplashAd() = default;
    // AdInteraction: what a click does.
    virtual int GetInteractionType() const = 0;
    virtual void SetSplashInteractionListener(SplashAdInteractionListener listener) = 0;
    virtual void SetDownloadListener(AdDownloadListener listener) = 0;
    // The ad's object on the Android side, the one "showSplashAd" takes.
    virtual std::shared_ptr<JavaObject> AndroidObject() const = 0;
};

}  // namespace wl
