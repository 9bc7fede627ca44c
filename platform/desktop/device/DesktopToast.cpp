/*
 * Holds the latest toast with its start time; expiry is worked out when somebody asks, so no timer
 * is needed.
 */
#include "platform/desktop/device/DesktopToast.h"

#include <chrono>
#include <utility>

#include "platform/engine/core/Log.h"

namespace wl {

DesktopToast::DesktopToast(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
}

void DesktopToast::Show(const std::string& text) {
    Log::Info("Toast: {0}", text);
    double now = clock_();
    std::lock_guard<std::mutex> lock(mutex_);
    text_ = text;  // a new toast replaces the one on screen
    shownAt_ = now;
}

std::string DesktopToast::Current() const {
    double now = clock_();
    std::lock_guard<std::mutex> lock(mutex_);
    // Shown at 10.0, a text is current at 11.9 and gone at 12.0. A clock that has gone back before
    // shownAt_ hides it too.
    if (text_.empty() || now - shownAt_ >= kShowSeconds || now < shownAt_) return {};
    return text_;
}

}  // namespace wl
