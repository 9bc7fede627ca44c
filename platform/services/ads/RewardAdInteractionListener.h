#pragma once
#include <functional>
#include <string>

namespace wl {

// A reward video on screen. onRewardVerify tells whether the SDK's server granted the reward.
// Each callback is called only when set.
struct RewardAdInteractionListener {
    std::function<void()> onAdShow;
    std::function<void()> onAdVideoBarClick;
    std::function<void()> onAdClose;
    std::function<void()> onVideoComplete;
    std::function<void()> onVideoError;
    std::function<void(bool rewardVerify, int rewardAmount, const std::string& rewardName)>
        onRewardVerify;
};

}  // namespace wl
