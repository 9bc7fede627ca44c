#pragma once
#include <functional>
#include <memory>
#include <string>

namespace wl {

class FullScreenVideoAd;

// The end of a full-screen video load: an error, or the ad and later the news that its video
// is cached and can play.
struct FullScreenVideoAdListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::shared_ptr<FullScreenVideoAd> ad)> onFullScreenVideoAdLoad;
    std::function<void()> onFullScreenVideoCached;
};

}  // namespace wl
