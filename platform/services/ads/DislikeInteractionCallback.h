#pragma once
#include <functional>
#include <string>

namespace wl {

// The dislike dialog of an express ad: opened, a reason picked, or closed without one.
// Each callback is called only when set.
struct DislikeInteractionCallback {
    std::function<void()> onShow;
    std::function<void(int position, const std::string& reason)> onSelected;
    std::function<void()> onCancel;
};

}  // namespace wl
