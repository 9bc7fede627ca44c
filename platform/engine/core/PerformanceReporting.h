#pragma once

#include "platform/engine/core/Analytics.h"

namespace wl {

// The engine's performance reporting; a switch only on the desktop.
class PerformanceReporting {
public:
    static void set_enabled(bool on) {
        enabled_ = on;
        Analytics::Changes().push_back(std::string("performanceReporting=") + (on ? "true" : "false"));
    }
    static bool enabled() { return enabled_; }

private:
    static inline bool enabled_ = true;
};

}  // namespace wl
