#pragma once

namespace wl {

// libmicrohttpd corks a socket (TCP_CORK) for the whole of a sendfile body and has no option
// against it; on loopback that alone makes a large file 1.5x slower than nginx, which never
// corks a body. The content server lists its connections here, and the process's setsockopt
// (defined beside this class, in front of libc's) ignores requests to cork a listed socket.
// Every other call, and every other socket, goes to libc unchanged.
class SocketCorkFilter {
public:
    static void Add(int fd);
    static void Remove(int fd);
    static bool Listed(int fd);
};

}  // namespace wl
