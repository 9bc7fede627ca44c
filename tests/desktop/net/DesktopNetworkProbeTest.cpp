/*
 * Checks how the probe splits a target text into host and port, and what Ping reports for loopback
 * ports that accept, refuse or never answer. LoopbackSocket supplies those ports, and its backlog
 * decides which of the three happens: the kernel completes handshakes for a listening socket by
 * itself, so nothing here calls accept.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "platform/desktop/net/DesktopNetworkProbe.h"

namespace wl {
namespace {

// A loopback TCP socket bound to a free port; listening unless told otherwise.
class LoopbackSocket {
public:
    // A negative backlog skips listen. If any step fails the descriptor is closed and stays at -1,
    // so callers must check Ok() before they use Address().
    LoopbackSocket(int family, int backlog) : family_(family) {
        fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return;
        // Zeroed, so the port is 0 and bind picks a free one; getsockname then writes the chosen
        // port back into the same storage.
        sockaddr_storage ss{};
        socklen_t len = 0;
        if (family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&ss);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            len = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            len = sizeof *a;
        }
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&ss), len) != 0 ||
            (backlog >= 0 && ::listen(fd_, backlog) != 0) ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&ss), &len) != 0) {
            Close();
            return;
        }
        port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&ss)->sin_port
                                        : reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
    }
    ~LoopbackSocket() { Close(); }
    bool Ok() const { return fd_ >= 0; }
    std::string Address() const {
        // IPv6 needs the brackets, as the port's colon could not be told from those of the
        // address.
        return (family_ == AF_INET ? "127.0.0.1:" : "[::1]:") + std::to_string(port_);
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Resetting the descriptor lets the destructor call Close again without closing a number
        // that may since belong to something else.
        fd_ = -1;
    }

private:
    int family_;
    int fd_ = -1;
    int port_ = 0;
};

TEST(DesktopNetworkProbeTest, ParseTargetSplitsHostAndPort) {
    struct Case {
        std::string text, host;
        int port;
    };
    // Without a port the result is 80. A bare "::1" is taken whole as an address, so its last
    // group is not read as a port.
    const Case cases[] = {
        {"www.example.com", "www.example.com", 80},
        {"localhost:8212", "localhost", 8212},
        {"127.0.0.1", "127.0.0.1", 80},
        {"127.0.0.1:65535", "127.0.0.1", 65535},
        {"[::1]:9", "::1", 9},
        {"[::1]", "::1", 80},
        {"::1", "::1", 80},
        {"a-b.c1", "a-b.c1", 80},
    };
    for (const auto& c : cases) {
        auto t = DesktopNetworkProbe::ParseTarget(c.text);
        EXPECT_EQ(t.host, c.host) << c.text;
        EXPECT_EQ(t.port, c.port) << c.text;
    }
}

TEST(DesktopNetworkProbeTest, MalformedHostThrowsWithoutTouchingTheNetwork) {
    // Ports 0 and 65536 lie just outside the valid range. The string with a zero byte is built
    // with its length, as it would otherwise end at "h" and be a valid host.
    const std::string cases[] = {
        "",
        "a b",
        "host:",
        "host:0",
        "host:65536",
        "host:12x",
        "host:-1",
        "[::1",
        "[::1]x",
        "[::1]:",
        "[nothost]:80",
        "-bad.com",
        "bad-.com",
        "a..b",
        ".a",
        "host:80:90",
        "http://h",
        "h/path",
        "h\n",
        std::string("h\0x", 3),
        std::string(300, 'a'),
    };
    DesktopNetworkProbe probe;
    for (const auto& host : cases) {
        EXPECT_THROW(probe.Ping(host, 100), std::runtime_error) << host;
    }
}

TEST(DesktopNetworkProbeTest, ListeningLoopbackIsSuccess) {
    DesktopNetworkProbe probe;
    LoopbackSocket v4(AF_INET, 8);
    ASSERT_TRUE(v4.Ok());
    EXPECT_EQ(probe.Ping(v4.Address(), 2000), PingStatus::Success);

    LoopbackSocket v6(AF_INET6, 8);
    // The IPv4 check has already run by now, so the skip gives up only the IPv6 half.
    if (!v6.Ok()) GTEST_SKIP() << "no IPv6 loopback here";
    EXPECT_EQ(probe.Ping(v6.Address(), 2000), PingStatus::Success);
}

TEST(DesktopNetworkProbeTest, ClosedLoopbackPortIsUnreachable) {
    DesktopNetworkProbe probe;
    // Holding the port while the probe runs also keeps another process from listening on it.
    LoopbackSocket bound(AF_INET, -1);  // bound, never listening: connects are refused
    ASSERT_TRUE(bound.Ok());
    EXPECT_EQ(probe.Ping(bound.Address(), 2000), PingStatus::Unreachable);
}

TEST(DesktopNetworkProbeTest, ListenerThatNeverAnswersTimesOut) {
    // With its accept queue full the kernel drops new handshakes, so the connect hangs.
    DesktopNetworkProbe probe;
    // Even with a backlog of 0 the kernel may queue a connection or so, and as nobody accepts them
    // they stay queued. The first pings can therefore succeed; the loop repeats them, at most 8
    // times, until one does not.
    LoopbackSocket full(AF_INET, 0);
    ASSERT_TRUE(full.Ok());
    PingStatus last = PingStatus::Success;
    for (int i = 0; i < 8 && last == PingStatus::Success; ++i)
        last = probe.Ping(full.Address(), 300);
    EXPECT_EQ(last, PingStatus::TimedOut);
}

}  // namespace
}  // namespace wl
