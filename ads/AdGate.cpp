#include "ads/AdGate.h"

#include <tuple>

namespace wl {

std::function<std::tm()> AdGate::localTime = &AdGate::SystemLocalTime;

bool AdGate::DatePassed(const std::tm& t) {
    // Field by field, so no time zone or daylight-saving conversion can move the gate.
    auto now = std::make_tuple(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                               t.tm_sec);
    return now > std::make_tuple(2021, 8, 1, 1, 0, 0);
}

std::tm AdGate::SystemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace wl
