/*
 * Runs nginx as a child process for tests that need to talk to it over HTTP. The constructor picks
 * a port, writes a config into a temporary directory, spawns the binary and polls the port until a
 * connection succeeds. Only then does Started() turn true, so it has to be checked before Url() is
 * used. The destructor stops the child and waits for it.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TempDir.h"

extern char** environ;

namespace wl::test {

// A real nginx in the foreground on a loopback port, serving root under /magic/ the way a
// production content server would. Started() is false where nginx is not installed.
class NginxServer {
public:
    // extraLocations: nginx location blocks added to the server block.
    NginxServer(const std::string& root, const std::string& extraLocations) {
        const char* binary = "/usr/sbin/nginx";
        if (!std::filesystem::exists(binary)) return;
        port_ = FreePort();
        const std::string conf = dir_ / "nginx.conf";
        // With daemon and master_process off there is one process, the one spawned, so pid_ names
        // the server itself. The temp paths lie in dir_ because nginx's built-in defaults may not
        // be writable. alias swaps the location prefix for root: /magic/a.txt reads a.txt directly
        // under root.
        TempDir::Put(conf, "daemon off;\nmaster_process off;\npid " + (dir_ / "nginx.pid") +
                               ";\nerror_log " + (dir_ / "error.log") +
                               ";\nevents { worker_connections 64; }\nhttp {\n access_log off;\n"
                               " client_body_temp_path " + (dir_ / "b") + ";\n proxy_temp_path " +
                               (dir_ / "p") + ";\n fastcgi_temp_path " + (dir_ / "f") +
                               ";\n uwsgi_temp_path " + (dir_ / "u") + ";\n scgi_temp_path " +
                               (dir_ / "s") + ";\n server {\n  listen 127.0.0.1:" +
                               std::to_string(port_) + ";\n  location /magic/ { alias " + root +
                               "/; }\n" + extraLocations + "\n }\n}\n");
        std::string c = conf, p = dir_.Path(), e = dir_ / "error.log";
        const std::string prefix = p + "/";
        char* argv[] = {const_cast<char*>(binary), const_cast<char*>("-p"),
                        const_cast<char*>(prefix.c_str()), const_cast<char*>("-e"), e.data(),
                        const_cast<char*>("-c"), c.data(), nullptr};
        // Failure comes back as a non-zero error number and may leave pid_ undefined, hence the
        // reset to -1.
        if (posix_spawn(&pid_, binary, nullptr, nullptr, argv, environ) != 0) {
            pid_ = -1;
            return;
        }
        // On time-out started_ stays false but pid_ is kept, so the destructor still ends the
        // child.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            if (CanConnect()) {
                started_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~NginxServer() {
        // kill() with -1 would signal every process the user may reach, so a child that was not
        // spawned must be skipped.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            // Waiting reaps the child and ensures it has exited before dir_ is destroyed.
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    bool Started() const { return started_; }
    std::string ErrorLog() const {
        return std::filesystem::exists(dir_ / "error.log") ? TempDir::Get(dir_ / "error.log") : "";
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        return a;
    }
    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the kernel pick an unused port, which getsockname reads back; closing the
        // socket frees it for nginx.
        sockaddr_in a = Loopback(0);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }
    bool CanConnect() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = Loopback(port_);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        return ok;
    }

    TempDir dir_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool started_ = false;
};

}  // namespace wl::test
