/*
 * Answers whether a host can be reached by opening a TCP connection and closing it at once. Ping
 * has ParseTarget split and check the text, resolves the name, then hands the addresses one by one
 * to TryConnect, all under a single deadline. A refused address passes the turn to the next, while
 * a connection or a timeout settles the result. Malformed text, a failed lookup and a socket that
 * cannot be opened leave as std::runtime_error, not as a status.
 */
#include "platform/desktop/net/DesktopNetworkProbe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace wl {
namespace {

using SteadyClock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& text, const std::string& why) {
    throw std::runtime_error("cannot ping \"" + text + "\": " + why);
}

bool IsIpv6Literal(const std::string& s) {
    in6_addr a;
    return inet_pton(AF_INET6, s.c_str(), &a) == 1;
}

// Host names as DNS allows them (letters, digits, '-', dots between labels); checked before
// resolving so text that is no name never reaches the resolver.
bool IsHostName(const std::string& s) {
    // 253 characters is the longest a DNS name can be in dotted form. Dotted IPv4 addresses pass
    // these checks too, being only digits and dots.
    if (s.empty() || s.size() > 253) return false;
    size_t label = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.') {
            // A zero label means a leading dot or two dots in a row. Testing it first also keeps
            // s[i - 1] from being read at i = 0.
            if (label == 0 || s[i - 1] == '-') return false;
            label = 0;
            continue;
        }
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && !(c == '-' && label > 0)) return false;
        if (++label > 63) return false;
    }
    // The loop sees a hyphen at the end of a label only when a dot follows, so the last label is
    // checked here. A single trailing dot, as in "example.com.", is accepted.
    return s.back() != '-';
}

int ParsePort(const std::string& text, const std::string& digits) {
    // Five digits give at most 99999, so the sum below cannot overflow before the range check.
    // Leading zeros are fine: "00080" is port 80.
    if (digits.empty() || digits.size() > 5) Fail(text, "bad port \"" + digits + "\"");
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') Fail(text, "bad port \"" + digits + "\"");
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) Fail(text, "port out of range: " + digits);
    return port;
}

// One connect attempt bounded by the deadline.
enum class Attempt { Connected, Refused, TimedOut };

// The socket is non-blocking, so connect returns at once and the waiting happens in poll, where
// the deadline can cut it off.
Attempt TryConnect(const addrinfo& ai, SteadyClock::time_point deadline) {
    int fd = ::socket(ai.ai_family, ai.ai_socktype | SOCK_CLOEXEC, ai.ai_protocol);
    if (fd < 0) {
        if (errno == EAFNOSUPPORT) return Attempt::Refused;  // e.g. no IPv6 on this machine
        throw std::runtime_error(std::string("cannot open a socket: ") + std::strerror(errno));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    Attempt result = Attempt::Refused;
    if (::connect(fd, ai.ai_addr, ai.ai_addrlen) == 0) {
        result = Attempt::Connected;
    } else if (errno == EINPROGRESS) {
        // Stands unless poll reports the socket ready before the deadline.
        result = Attempt::TimedOut;
        for (;;) {
            // Worked out anew on each round, so a signal that interrupts poll does not lengthen
            // the wait. Less than a whole millisecond counts as none.
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now())
                    .count();
            if (left <= 0) break;
            pollfd p{fd, POLLOUT, 0};
            int n = ::poll(&p, 1, static_cast<int>(left));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            // A socket turns writable when the connect fails as well as when it succeeds; SO_ERROR
            // tells which.
            int err = 0;
            socklen_t len = sizeof err;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            result = err == 0 ? Attempt::Connected : Attempt::Refused;
            break;
        }
    }
    // Any other connect error (refused, unreachable network or host) means the same here.
    ::close(fd);
    return result;
}

}  // namespace

DesktopNetworkProbe::Target DesktopNetworkProbe::ParseTarget(const std::string& text) {
    Target t;
    if (text.empty()) Fail(text, "empty host");
    if (text.front() == '[') {
        auto close = text.find(']');
        if (close == std::string::npos) Fail(text, "missing ']'");
        // For "[::1]:8080" close is 4, so the host is the 3 characters "::1" and the rest is
        // ":8080".
        t.host = text.substr(1, close - 1);
        if (!IsIpv6Literal(t.host)) Fail(text, "not an IPv6 address inside [ ]");
        std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') Fail(text, "unexpected text after ']'");
            t.port = ParsePort(text, rest.substr(1));
        }
        return t;
    }
    // Must come before the search for a colon, which would split "::1" into an empty host and a
    // port of ":1".
    if (IsIpv6Literal(text)) {  // "::1" without brackets cannot carry a port
        t.host = text;
        return t;
    }
    auto colon = text.find(':');
    // Without a colon the count is npos and the whole text becomes the host.
    t.host = text.substr(0, colon);
    if (colon != std::string::npos) t.port = ParsePort(text, text.substr(colon + 1));
    if (!IsHostName(t.host)) Fail(text, "not a host name or address");
    return t;
}

PingStatus DesktopNetworkProbe::Ping(const std::string& host, int timeoutMs) {
    Target t = ParseTarget(host);
    // Fixed before the lookup, so a lookup of 400 ms leaves 600 of a 1000 ms timeout for
    // connecting. A negative timeout counts as zero.
    auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Limits the answer to stream sockets; otherwise an address may be listed once for each socket
    // type.
    hints.ai_socktype = SOCK_STREAM;
    // No AI_ADDRCONFIG: on a machine with only loopback it would hide "localhost" itself.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    std::string port = std::to_string(t.port);
    int rc = ::getaddrinfo(t.host.c_str(), port.c_str(), &hints, &list);
    if (rc != 0) Fail(host, std::string("cannot resolve: ") + ::gai_strerror(rc));

    // Every address gets its turn until one answers or the time is used up.
    PingStatus status = PingStatus::Unreachable;
    // TryConnect throws when no socket can be opened, and the address list must still be freed
    // then.
    try {
        for (addrinfo* ai = list; ai; ai = ai->ai_next) {
            Attempt a = TryConnect(*ai, deadline);
            if (a == Attempt::Connected) {
                status = PingStatus::Success;
                break;
            }
            // The deadline is shared, so no later address would have time left.
            if (a == Attempt::TimedOut) {
                status = PingStatus::TimedOut;
                break;
            }
        }
    } catch (...) {
        ::freeaddrinfo(list);
        throw;
    }
    ::freeaddrinfo(list);
    return status;
}

}  // namespace wl
