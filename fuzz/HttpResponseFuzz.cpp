// HTTP responses from arbitrary bytes, replayed by a loopback server to the real client, once
// into memory and once streamed to a file. The proxy settings send every URL, redirects
// included, to that same server, so nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/desktop/net/CurlHttpClient.h"

namespace {

namespace fs = std::filesystem;

class Replay {
public:
    Replay() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd_, 64) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            __builtin_trap();
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
    }
    const std::string& Url() const { return url_; }

    // Answers every connection with the bytes until the request is done. However odd the
    // bytes, the connection then closes, so the request must end well within its time-out.
    void Serve(std::string_view bytes, const wl::HttpRequest& request) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!request.IsDone()) {
            if (std::chrono::steady_clock::now() > giveUp) __builtin_trap();
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 2) <= 0) continue;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            timeval guard{2, 0};
            ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
            ReadHead(c);
            ::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

private:
    static void ReadHead(int c) {
        std::string head;
        char buf[2048];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 500) <= 0) return;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            head.append(buf, static_cast<size_t>(n));
        }
    }

    int fd_;
    std::string url_;
};

struct Rig {
    Replay replay;
    std::string dir;
    Rig() {
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
            ::setenv(name, replay.Url().c_str(), 1);
        ::unsetenv("NO_PROXY");
        ::unsetenv("no_proxy");
        // In memory where there is a tmpfs: every finished download is synced.
        char shm[] = "/dev/shm/wl-http-fuzz-XXXXXX";
        char tmp[] = "/tmp/wl-http-fuzz-XXXXXX";
        const char* tmpl = ::mkdtemp(shm) ? shm : ::mkdtemp(tmp);
        if (!tmpl) __builtin_trap();
        dir = tmpl;
    }
    ~Rig() { fs::remove_all(dir); }
};

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    static wl::CurlHttpClient client;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string target = rig.dir + "/story";
    {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << "previous";
    }
    const std::string url = rig.replay.Url() + "/magic/story";
    auto held = client.Get(url, 5);
    rig.replay.Serve(bytes, *held);
    auto streamed = client.Get(url, 5, target);
    rig.replay.Serve(bytes, *streamed);

    // The same bytes give the same outcome whether held or streamed.
    if (held->HasError() != streamed->HasError()) __builtin_trap();
    for (const auto* r : {held.get(), streamed.get()}) {
        const float p = r->Progress();
        if (!(p >= 0.f && p <= 1.f)) __builtin_trap();
        if (!r->HasError() && (p != 1.f || r->Status() < 200 || r->Status() >= 300))
            __builtin_trap();
    }
    if (held->HasError()) {
        if (!held->Body().empty() || Read(target) != "previous") __builtin_trap();
    } else if (Read(target) != held->Body() || !streamed->Body().empty()) {
        __builtin_trap();
    }
    // Nothing is left beside the target: no temporary file of a finished transfer.
    for (const auto& e : fs::directory_iterator(rig.dir)) {
        if (e.path().filename() != "story") __builtin_trap();
    }
    return 0;
}
