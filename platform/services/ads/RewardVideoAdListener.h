#pragma once
#include <functional>
#include <memory>
#include <string>

namespace wl {

class RewardVideoAd;

// The end of a reward video load: an error, or the ad and later the news that its video is
// cached and can play.
struct RewardVideoAdListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::shared_ptr<RewardVideoAd> ad)> onRewardVideoAdLoad;
    std::function<void()> onRewardVideoCached;
};

}  // namespace wl
