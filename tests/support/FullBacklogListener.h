#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LoopbackListen.h"

namespace wl::test {

// A loopback port where a connection is never established: the listener never accepts and its
// queue is already full, so Linux drops the SYNs of any further connect, which then hangs as
// it would towards a host that does not answer.
class FullBacklogListener {
public:
    FullBacklogListener() {
        sockaddr_in addr{};
        fd_ = LoopbackListen(0, addr, "FullBacklogListener");
        port_ = ntohs(addr.sin_port);
        // A backlog of 0 still queues one connection; a few more make sure the queue is full.
        for (int i = 0; i < 3; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
            fillers_.push_back(c);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~FullBacklogListener() {
        for (int c : fillers_) ::close(c);
        ::close(fd_);
    }
    FullBacklogListener(const FullBacklogListener&) = delete;
    FullBacklogListener& operator=(const FullBacklogListener&) = delete;

    std::string Url(const std::string& path = "/file") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

}  // namespace wl::test
