#pragma once
#include <functional>
#include <string>

namespace wl {

// An express ad on screen. Each callback is called only when set.
struct ExpressAdInteractionListener {
    std::function<void()> onAdClicked;
    std::function<void()> onAdShow;
    std::function<void(int code, const std::string& message)> onAdViewRenderError;
    std::function<void(float width, float height)> onAdViewRenderSucc;
    std::function<void()> onAdClose;
};

}  // namespace wl
