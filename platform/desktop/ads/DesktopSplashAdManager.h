#pragma once
#include <memory>

#include "platform/services/JavaObject.h"

namespace wl {

class DesktopSplashAd;

// The SDK's Android-side splash manager on the desktop: "getSplashAdManager" (static) gives
// the one manager; "showSplashAd"(activity, ad) puts a loaded splash on screen, replacing one
// already there; "destorySplashView"(activity) takes it away. While it is on screen the SDK
// keeps it; the manager only points at it.
class DesktopSplashAdManager : public JavaObject {
public:
    DesktopSplashAdManager();

    void ShowSplashAd(const std::shared_ptr<JavaObject>& activity,
                      const std::shared_ptr<JavaObject>& ad);
    void DestroySplashView(const std::shared_ptr<JavaObject>& activity);
    // The splash on screen, or null.
    std::shared_ptr<DesktopSplashAd> shown() const { return shown_.lock(); }

private:
    std::weak_ptr<DesktopSplashAd> shown_;
};

}  // namespace wl
