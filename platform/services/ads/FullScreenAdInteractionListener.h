#pragma once
#include <functional>

namespace wl {

// A full-screen video on screen. Each callback is called only when set.
struct FullScreenAdInteractionListener {
    std::function<void()> onAdShow;
    std::function<void()> onAdVideoBarClick;
    std::function<void()> onAdClose;
    std::function<void()> onVideoComplete;
    std::function<void()> onSkippedVideo;
};

}  // namespace wl
