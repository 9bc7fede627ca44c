#pragma once
#include <string>

namespace wl {

enum class PingStatus { Success, TimedOut, Unreachable };

// One reachability ping. Throws std::runtime_error when the ping cannot be sent at all.
class NetworkProbe {
public:
    virtual ~NetworkProbe() = default;
    virtual PingStatus Ping(const std::string& host, int timeoutMs) = 0;
};

}  // namespace wl
