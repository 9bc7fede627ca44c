/*
 * Checks that corking is ignored on a socket while it is listed in the filter, and that other
 * sockets and other options are unaffected. An ignored call still returns 0, so the tests read the
 * real state back from the kernel.
 */
#include "platform/desktop/net/SocketCorkFilter.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wl {
namespace {

int CorkState(int fd) {
    // Starts at -1 so that a failed read is not mistaken for an uncorked socket.
    int on = -1;
    socklen_t size = sizeof on;
    EXPECT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_CORK, &on, &size), 0);
    return on;
}

// The filter works only if this executable's setsockopt is the one libraries reach.
TEST(SocketCorkFilter, IgnoresCorkingListedSocketsOnly) {
    const int listed = ::socket(AF_INET, SOCK_STREAM, 0);
    const int other = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listed, 0);
    ASSERT_GE(other, 0);
    SocketCorkFilter::Add(listed);
    const int on = 1;
    EXPECT_EQ(::setsockopt(listed, IPPROTO_TCP, TCP_CORK, &on, sizeof on), 0);
    EXPECT_EQ(::setsockopt(other, IPPROTO_TCP, TCP_CORK, &on, sizeof on), 0);
    EXPECT_EQ(CorkState(listed), 0);
    EXPECT_NE(CorkState(other), 0);
    // Other options of a listed socket still reach the kernel.
    EXPECT_EQ(::setsockopt(listed, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on), 0);
    int nodelay = 0;
    socklen_t size = sizeof nodelay;
    ASSERT_EQ(::getsockopt(listed, IPPROTO_TCP, TCP_NODELAY, &nodelay, &size), 0);
    EXPECT_NE(nodelay, 0);
    // Removed before the descriptor is closed: the kernel reuses descriptor numbers, and a stale
    // entry would apply to a later socket.
    SocketCorkFilter::Remove(listed);
    EXPECT_EQ(::setsockopt(listed, IPPROTO_TCP, TCP_CORK, &on, sizeof on), 0);
    EXPECT_NE(CorkState(listed), 0);
    ::close(listed);
    ::close(other);
}

}  // namespace
}  // namespace wl
