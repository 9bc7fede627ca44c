#pragma once
#include <cstdint>
#include <ctime>
#include <functional>

namespace wl {

// The two gates in front of the ad SDK: a date before which ads never start, and the
// "SHOW_ILLUSTRATE" key.
class AdGate {
public:
    // Whether the local date and time lies after 1 August 2021, 01:00:00.
    static bool DatePassed(const std::tm& localNow);
    // Both gates open: the date has passed and "SHOW_ILLUSTRATE" holds anything but 1.
    static bool Open(bool bAdValid, int32_t showIllustrate) {
        return showIllustrate != 1 && bAdValid;
    }
    // The local date and time now; tests put a clock of their own here.
    static std::function<std::tm()> localTime;
    static std::tm SystemLocalTime();
    // Back to the system's clock.
    static void ResetClock() { localTime = &SystemLocalTime; }
};

}  // namespace wl
