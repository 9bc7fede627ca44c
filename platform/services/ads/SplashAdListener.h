#pragma once
#include <functional>
#include <memory>
#include <string>

namespace wl {

class SplashAd;

// The end of a splash load: an error, or the ad (null when the request found no ad to show).
struct SplashAdListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::shared_ptr<SplashAd> ad)> onSplashAdLoad;
};

}  // namespace wl
