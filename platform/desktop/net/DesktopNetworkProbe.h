#pragma once
#include <string>

#include "platform/services/NetworkProbe.h"

namespace wl {

// Reachability as a TCP connect: an ICMP echo needs privileges the app does not have.
// The host is "name", "name:port", "[v6]:port" or a bare IPv6 literal; the port defaults to 80.
class DesktopNetworkProbe : public NetworkProbe {
public:
    static constexpr int kDefaultPort = 80;

    struct Target {
        std::string host;
        int port = kDefaultPort;
    };
    // Splits and checks the text without touching the network; throws std::runtime_error
    // when it is not a host name or address with an optional port.
    static Target ParseTarget(const std::string& text);

    // Name resolution is not bounded by timeoutMs (the resolver has its own limits).
    PingStatus Ping(const std::string& host, int timeoutMs) override;
};

}  // namespace wl
