#pragma once
#include <string>
#include <vector>

namespace wl {

// The engine's usage analytics. The desktop engine collects nothing; the switches only keep
// what the app set, in order, so a test can see them.
class Analytics {
public:
    static void set_enabled(bool on) { Set("enabled", on, enabled_); }
    static void set_deviceStatsEnabled(bool on) { Set("deviceStatsEnabled", on, deviceStats_); }
    static void set_initializeOnStartup(bool on) { Set("initializeOnStartup", on, onStartup_); }
    static void set_limitUserTracking(bool on) { Set("limitUserTracking", on, limitTracking_); }
    static bool enabled() { return enabled_; }
    static bool deviceStatsEnabled() { return deviceStats_; }
    static bool initializeOnStartup() { return onStartup_; }
    static bool limitUserTracking() { return limitTracking_; }
    static std::vector<std::string>& Changes() {
        static std::vector<std::string> c;
        return c;
    }

private:
    static void Set(const char* what, bool on, bool& field) {
        field = on;
        Changes().push_back(std::string(what) + "=" + (on ? "true" : "false"));
    }
    static inline bool enabled_ = true;
    static inline bool deviceStats_ = true;
    static inline bool onStartup_ = true;
    static inline bool limitTracking_ = false;
};

}  // namespace wl
