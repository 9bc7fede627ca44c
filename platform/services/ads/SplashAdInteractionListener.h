#pragma once
#include <functional>

namespace wl {

// What happens to a splash ad on screen; type is the ad's interaction type (AdInteraction).
// Each callback is called only when set.
struct SplashAdInteractionListener {
    std::function<void(int type)> onAdClicked;
    std::function<void(int type)> onAdShow;
    std::function<void()> onAdSkip;
    std::function<void()> onAdTimeOver;
    std::function<void()> onAdClose;
};

}  // namespace wl
