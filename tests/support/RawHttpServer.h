#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/LoopbackListen.h"

namespace wl::test {

// A loopback server for the misbehaviours a real server will not produce on request: a dropped
// connection, a short body, a silent or trickling connection, an endless body, odd redirects.
// Each connection runs on its own thread; the destructor ends them all.
class RawHttpServer {
public:
    // One accepted connection, after its request head has been read.
    class Connection {
    public:
        Connection(int fd, std::string head, const std::atomic<bool>& stop)
            : fd_(fd), head_(std::move(head)), stop_(stop) {}
        const std::string& Head() const { return head_; }
        // The request target ("/file" of "GET /file HTTP/1.1").
        std::string Path() const {
            const auto a = head_.find(' ');
            const auto b = a == std::string::npos ? a : head_.find(' ', a + 1);
            return b == std::string::npos ? std::string() : head_.substr(a + 1, b - a - 1);
        }
        // False once the client has gone or the server stops.
        bool Send(std::string_view bytes) {
            while (!bytes.empty() && !stop_) {
                pollfd p{fd_, POLLOUT, 0};
                if (::poll(&p, 1, 20) <= 0) continue;
                const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (n <= 0) return false;
                bytes.remove_prefix(static_cast<size_t>(n));
            }
            return !stop_;
        }
        // Waits ms (or until the server stops); false when the server stops.
        bool Pause(int ms) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (!stop_ && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return !stop_;
        }
        // Holds the connection open, sending nothing, until the client leaves or the server
        // stops.
        void Hold() {
            char buf[256];
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20) > 0 && ::recv(fd_, buf, sizeof buf, 0) <= 0) return;
            }
        }

    private:
        int fd_;
        std::string head_;
        const std::atomic<bool>& stop_;
    };
    using Behaviour = std::function<void(Connection&)>;

    // Fixed bytes after an optional delay, then the connection is closed.
    explicit RawHttpServer(std::string response, int delayMs = 0)
        : RawHttpServer(Answers(std::move(response), delayMs)) {}
    explicit RawHttpServer(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
        sockaddr_in addr{};
        fd_ = LoopbackListen(16, addr, "RawHttpServer");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawHttpServer() {
        stop_ = true;
        thread_.join();
        for (auto& t : connections_) t.join();
        ::close(fd_);
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/file") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::string LastRequestHead() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastHead_;
    }
    // Connections accepted so far.
    int Accepted() const { return accepted_; }

    // Canned behaviours.
    static std::string OkHead(const std::string& extra = {}) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n" + extra + "\r\n";
    }
    // Fixed bytes after an optional delay, then the connection is closed.
    static Behaviour Answers(std::string response, int delayMs = 0) {
        return [response = std::move(response), delayMs](Connection& c) {
            if (c.Pause(delayMs)) c.Send(response);
        };
    }
    // Reads the request and never answers.
    static Behaviour NeverAnswers() {
        return [](Connection& c) { c.Hold(); };
    }
    // Sends the head (and whatever body part follows it), then goes silent.
    static Behaviour SendsThenStalls(std::string bytes) {
        return [bytes = std::move(bytes)](Connection& c) {
            if (c.Send(bytes)) c.Hold();
        };
    }
    // The head at once, then the body step bytes at a time, every intervalMs.
    static Behaviour Trickles(std::string head, std::string body, size_t step, int intervalMs) {
        return [=](Connection& c) {
            if (!c.Send(head)) return;
            for (size_t at = 0; at < body.size(); at += step) {
                if (!c.Pause(intervalMs) || !c.Send(std::string_view(body).substr(at, step))) return;
            }
        };
    }
    // The head, then body bytes for as long as the client reads them.
    static Behaviour Endless(std::string head) {
        return [head = std::move(head)](Connection& c) {
            if (!c.Send(head)) return;
            const std::string chunk(64 * 1024, 'z');
            while (c.Send(chunk)) {
            }
        };
    }
    // "/hop/N" redirects to "/hop/N-1" and "/hop/0" answers "ok"; any other path redirects to
    // the location given.
    static Behaviour Redirects(std::string elsewhere) {
        return [elsewhere = std::move(elsewhere)](Connection& c) {
            const std::string path = c.Path();
            std::string location = elsewhere;
            if (path.rfind("/hop/", 0) == 0) {
                const int n = std::stoi(path.substr(5));
                if (n <= 0) {
                    c.Send(OkHead("Content-Length: 2\r\n") + "ok");
                    return;
                }
                location = "/hop/" + std::to_string(n - 1);
            }
            c.Send("HTTP/1.1 302 Found\r\nLocation: " + location +
                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        };
    }

private:
    static bool Readable(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    void Serve() {
        while (!stop_) {
            if (!Readable(fd_, 20)) continue;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            ++accepted_;
            connections_.emplace_back([this, c] { Talk(c); });
        }
    }
    void Talk(int c) {
        std::string head;
        char buf[1024];
        while (head.find("\r\n\r\n") == std::string::npos && !stop_) {
            if (!Readable(c, 20)) continue;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<size_t>(n));
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lastHead_ = head;
        }
        Connection conn(c, head, stop_);
        if (!stop_) behaviour_(conn);
        ::close(c);
    }

    Behaviour behaviour_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    mutable std::mutex mutex_;
    std::string lastHead_;
    std::list<std::thread> connections_;  // touched by the accept thread only, until joined
    std::thread thread_;
};

}  // namespace wl::test
