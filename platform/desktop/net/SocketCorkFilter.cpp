/*
 * Keeps a locked set of socket descriptors and defines a setsockopt that consults it, reporting
 * success for a cork request it drops.
 */
#include "platform/desktop/net/SocketCorkFilter.h"

#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <mutex>
#include <unordered_set>

namespace wl {

namespace {

std::mutex& Lock() {
    static std::mutex m;
    return m;
}

std::unordered_set<int>& Sockets() {
    static std::unordered_set<int> s;
    return s;
}

using SetSockOpt = int (*)(int, int, int, const void*, socklen_t);

SetSockOpt LibcSetSockOpt() {
    // RTLD_NEXT looks past this program's own definition; calling setsockopt by name would come
    // straight back here.
    static const SetSockOpt next =
        reinterpret_cast<SetSockOpt>(::dlsym(RTLD_NEXT, "setsockopt"));
    return next;
}

}  // namespace

void SocketCorkFilter::Add(int fd) {
    std::lock_guard<std::mutex> hold(Lock());
    Sockets().insert(fd);
}

// The system reuses descriptor numbers, so an entry left behind would apply to a later, unrelated
// socket.
void SocketCorkFilter::Remove(int fd) {
    std::lock_guard<std::mutex> hold(Lock());
    Sockets().erase(fd);
}

bool SocketCorkFilter::Listed(int fd) {
    std::lock_guard<std::mutex> hold(Lock());
    return Sockets().count(fd) > 0;
}

}  // namespace wl

// Shared libraries bind setsockopt to the executable's definition before libc's.
extern "C" int setsockopt(int fd, int level, int name, const void* value, socklen_t size) {
    // The cheap tests come first, so the lock is taken only for requests that switch corking on;
    // uncorking passes through.
    if (level == IPPROTO_TCP && name == TCP_CORK && value && size >= sizeof(int) &&
        *static_cast<const int*>(value) != 0 && wl::SocketCorkFilter::Listed(fd)) {
        return 0;
    }
    const wl::SetSockOpt next = wl::LibcSetSockOpt();
    if (!next) return -1;
    return next(fd, level, name, value, size);
}
