/*
 * Serves a directory tree over HTTP with libmicrohttpd. Start binds a listening socket, learns the
 * real port from it, fills a Site and hands both to the daemon; Answer then runs on the connection
 * threads and takes its settings from that Site. A file goes out in one of three ways: as
 * rewritten text for XML when the port had to change, as a paced body, or straight from its
 * descriptor. Stop ends the daemon before the Site goes, and Start calls it first, so a server can
 * be started again.
 */
#include "platform/desktop/net/ContentServer.h"

#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/desktop/net/ContentTree.h"
#include "platform/desktop/net/PacedFileBody.h"
#include "platform/desktop/net/SocketCorkFilter.h"
#include "platform/engine/core/Log.h"

namespace wl {

// What the request threads read, filled before the daemon starts and seen by Answer as const, so
// it needs no lock. Changing the server's own members later doesn't reach a running daemon.
struct ContentServer::Site {
    Site(const std::string& root, const std::string& prefix) : tree(root, prefix) {}
    ContentTree tree;
    std::string rewriteFrom;
    std::string baseUrl;
    size_t pace = 0;
};

namespace {

const char* MimeOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "v1.2/readme" has no extension.
    // Extensions match by exact case, so ".PNG" gets the general type.
    const std::string_view ext =
        dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)
            ? std::string_view()
            : path.substr(dot);
    if (ext == ".xml") return "application/xml";
    if (ext == ".csv") return "text/csv; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".mp4") return "video/mp4";
    return "application/octet-stream";
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains from isn't
    // replaced again. from must not be empty, or the loop would not end; Answer checks that.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Reads exactly size bytes, carrying on after short reads and interruptions. A file that has
// shrunk since its size was taken hits the end early and returns false.
bool ReadAll(int fd, uint64_t size, std::string& out) {
    out.resize(size);
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// Uses up the response: queueing takes a reference of its own, so the caller's is dropped here
// whether or not it worked. A null response returns MHD_NO, which makes the library close the
// connection.
MHD_Result Queue(MHD_Connection* c, unsigned status, MHD_Response* response) {
    if (!response) return MHD_NO;
    const MHD_Result ok = MHD_queue_response(c, status, response);
    MHD_destroy_response(response);
    return ok;
}

MHD_Result Empty(MHD_Connection* c, unsigned status) {
    MHD_Response* r = MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT);
    if (r && status == MHD_HTTP_METHOD_NOT_ALLOWED) MHD_add_response_header(r, "Allow", "GET, HEAD");
    return Queue(c, status, r);
}

// The library calls this several times for one GET or HEAD: once for the head, once for each piece
// of a body, and last with *uploadSize at 0, when the answer is queued. Other methods get their
// 405 on the first call.
MHD_Result Answer(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                  const char*, size_t* uploadSize, void** state) {
    const std::string_view verb(method);
    const bool read = verb == MHD_HTTP_METHOD_GET || verb == MHD_HTTP_METHOD_HEAD;
    // The first call only announces the head; answering then would close a keep-alive
    // connection. A body sent along is read and dropped.
    static int headSeen;
    // Only the address of headSeen matters, as a mark that isn't null, so all connections can
    // share it.
    if (!*state && read) {
        *state = &headSeen;
        return MHD_YES;
    }
    // Setting the size to 0 tells the library that the whole piece was consumed.
    if (*uploadSize != 0) {
        *uploadSize = 0;
        return MHD_YES;
    }
    if (!read) return Empty(c, MHD_HTTP_METHOD_NOT_ALLOWED);
    const auto& site = *static_cast<const ContentServer::Site*>(cls);
    std::string relative;
    ContentTree::File file = site.tree.Open(url, &relative);
    if (!file) return Empty(c, MHD_HTTP_NOT_FOUND);
    const char* mime = MimeOf(relative);
    MHD_Response* r = nullptr;
    if (!site.rewriteFrom.empty() && std::string_view(mime) == "application/xml") {
        std::string text;
        // The whole text is needed in memory, because a replacement can change its length and the
        // length is sent ahead of the body.
        if (!ReadAll(file.Fd(), file.Size(), text)) return Empty(c, MHD_HTTP_INTERNAL_SERVER_ERROR);
        text = ReplaceAll(std::move(text), site.rewriteFrom, site.baseUrl);
        // text ends with this block while the response is sent later, so the library has to copy
        // it.
        r = MHD_create_response_from_buffer(text.size(), text.data(), MHD_RESPMEM_MUST_COPY);
    } else if (site.pace > 0 && std::string_view(mime) != "application/xml") {
        r = PacedFileBody::Create(file.Fd(), file.Size(), site.pace);
        if (r) file.Release();
    } else {
        // The response owns the descriptor from here on and sends it with sendfile.
        r = MHD_create_response_from_fd64(file.Size(), file.Fd());
        // Given up only once a response exists; if creating it failed, the descriptor still
        // belongs to file.
        if (r) file.Release();
    }
    if (r) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, mime);
    // HEAD takes the same path as GET; the library sends the headers and leaves out the body.
    return Queue(c, MHD_HTTP_OK, r);
}

// Paths reach Answer as sent, so that the tree alone decides what an escape may mean.
size_t KeepEscapes(void*, MHD_Connection*, char* s) { return std::strlen(s); }

// Bodies go out uncorked (see SocketCorkFilter); MHD reports a connection before its first
// byte and after its last.
void TrackConnection(void*, MHD_Connection* c, void**, MHD_ConnectionNotificationCode code) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info) return;
    // The system reuses descriptor numbers, so an entry has to go when its connection does.
    if (code == MHD_CONNECTION_NOTIFY_STARTED) SocketCorkFilter::Add(info->connect_fd);
    else SocketCorkFilter::Remove(info->connect_fd);
}

// An IPv6 address needs brackets in a URL, or its colons would run into the port: "::1" becomes
// "[::1]".
std::string UrlHost(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

}  // namespace

ContentServer::ContentServer(std::string root, std::string prefix)
    : root_(std::move(root)), prefix_(std::move(prefix)) {}

ContentServer::~ContentServer() { Stop(); }

// Returns a listening, non-blocking socket for host_, or -1. Port 0 lets the system pick a free
// port. Only the first address found for the host is tried.
int ContentServer::Listen(int port) const {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host_.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
    int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // SO_REUSEADDR only: SO_REUSEPORT would let a second server share a taken port instead of
    // noticing it.
    int yes = 1;
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (fd >= 0 && found->ai_family == AF_INET6) {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
    }
    // A deep backlog keeps a burst of connections from being refused or delayed.
    if (fd >= 0 && (::bind(fd, found->ai_addr, found->ai_addrlen) != 0 ||
                    ::listen(fd, kListenBacklog) != 0)) {
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(found);
    return fd;
}

// Returns the port in use, or -1. If 8080 is taken and fallbackToFree is set, the system picks
// another, say 40123, and XML files that name port 8080 are rewritten to 40123 as they are sent.
// Without the fallback, a taken port is a failure.
int ContentServer::Start(int port, bool fallbackToFree, const std::string& host) {
    Stop();
    host_ = host;
    int fd = port > 0 ? Listen(port) : -1;
    if (fd < 0 && (port <= 0 || fallbackToFree)) fd = Listen(0);
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    // Asking the socket is how a port picked by the system becomes known.
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        if (fd >= 0) ::close(fd);
        Log::Error("[ContentServer] cannot bind {0}:{1}", host, port);
        return -1;
    }
    port_ = ntohs(addr.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(addr).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(addr).sin_port);
    rewriteFrom_.clear();
    if (port > 0 && port_ != port) {
        rewriteFrom_ = "http://" + UrlHost(host) + ":" + std::to_string(port) + prefix_;
    }
    site_ = std::make_unique<Site>(root_, prefix_);
    site_->rewriteFrom = rewriteFrom_;
    // BaseUrl reads host_ and port_, so both have to be set by now.
    site_->baseUrl = BaseUrl();
    site_->pace = pace_;
    if (!site_->tree.IsOpen()) Log::Warning("[ContentServer] cannot open {0}", root_);
    // A thread per connection, started on accept, up to kMaxConnections: an idle client holds
    // only its own thread, never a request behind it. Per connection, sendfile then moves 2 MB
    // a call (an event loop gets 128 KB).
    daemon_ = MHD_start_daemon(
        MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL |
            MHD_USE_TURBO,
        0, nullptr, nullptr, &Answer, site_.get(), MHD_OPTION_LISTEN_SOCKET, fd,
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(kMaxConnections),
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(idleTimeoutSeconds_),
        MHD_OPTION_THREAD_STACK_SIZE, kThreadStackBytes, MHD_OPTION_UNESCAPE_CALLBACK,
        &KeepEscapes, nullptr, MHD_OPTION_NOTIFY_CONNECTION, &TrackConnection, nullptr,
        MHD_OPTION_END);
    if (!daemon_) {
        ::close(fd);
        // Leaves the same state as Stop: no site, and port_ at -1.
        site_.reset();
        port_ = -1;
        Log::Error("[ContentServer] cannot serve on {0}:{1}", host, port);
        return -1;
    }
    Log::Info("[ContentServer] serving {0} at {1}", root_, BaseUrl());
    if (!rewriteFrom_.empty()) {
        Log::Info("[ContentServer] manifests point {0} at {1}", rewriteFrom_, BaseUrl());
    }
    return port_;
}

void ContentServer::Stop() {
    // Makes a repeated Stop harmless, as when the destructor follows an explicit one.
    if (!daemon_) return;
    // Closes every connection at once, idle keep-alive ones included.
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    // Connection threads hold a bare pointer to the site until the daemon has stopped, so it is
    // freed after that.
    site_.reset();
    port_ = -1;
}

// Meaningful between a successful Start and Stop; otherwise port_ holds no served port.
std::string ContentServer::BaseUrl() const {
    return "http://" + UrlHost(host_) + ":" + std::to_string(port_) + prefix_;
}

}  // namespace wl
