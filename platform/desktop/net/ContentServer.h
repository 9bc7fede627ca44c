#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace wl {

// Static file server for the content tree: GET prefix + relative path serves root/path.
// Runs on its own thread; binds the loopback address only.
class ContentServer {
public:
    explicit ContentServer(std::string root, std::string prefix = "/magic/");
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // port 0 takes a free port. With fallbackToFree a taken port is replaced by a free one;
    // served .xml files then have the base URL of the asked port replaced by the actual one, so
    // manifests published for the usual address still point at this server.
    // Returns the bound port, or -1 when nothing could be bound.
    int Start(int port = 0, bool fallbackToFree = false, const std::string& host = "127.0.0.1");
    void Stop();
    int Port() const { return port_; }
    // "http://host:port" + prefix.
    std::string BaseUrl() const;
    // The base URL replaced in served .xml files; empty when nothing is rewritten.
    const std::string& RewrittenBase() const { return rewriteFrom_; }

    // The file for a request path, or empty when the path is outside the prefix, climbs out of
    // root, or names no regular file. Doubled slashes are accepted.
    std::string Resolve(const std::string& requestPath) const;

private:
    std::string root_;
    std::string prefix_;
    std::string host_;
    int port_ = -1;
    std::string rewriteFrom_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listenEnded_{false};
};

}  // namespace wl
