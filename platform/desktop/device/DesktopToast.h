#pragma once
#include <functional>
#include <mutex>
#include <string>

#include "platform/services/Toast.h"

namespace wl {

// A short toast: the text is logged and stays current for two seconds of the given clock,
// so runs on virtual time see it come and go at the same moments.
class DesktopToast : public Toast {
public:
    using Clock = std::function<double()>;  // seconds
    static constexpr double kShowSeconds = 2.0;

    // Without a clock, the steady clock is used.
    explicit DesktopToast(Clock clock = {});

    void Show(const std::string& text) override;
    std::string Current() const override;

private:
    Clock clock_;
    // Show comes from the main thread, Current may be asked by the renderer.
    mutable std::mutex mutex_;
    std::string text_;
    double shownAt_ = 0;
};

}  // namespace wl
