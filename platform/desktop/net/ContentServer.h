#pragma once
#include <cstddef>
#include <memory>
#include <string>

struct MHD_Daemon;

namespace wl {

// Static file server for the content tree: GET prefix + relative path serves root/path.
// libmicrohttpd with a thread for each connection, so idle or slow clients hold up nobody;
// bodies go out with sendfile. Binds the loopback address only.
class ContentServer {
public:
    static constexpr int kDefaultIdleTimeoutSeconds = 10;
    static constexpr int kListenBacklog = 1024;
    static constexpr int kMaxConnections = 1024;
    static constexpr size_t kThreadStackBytes = 256 * 1024;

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
    // A connection that moves no byte for this long is closed, whether it idles between
    // requests or stalls inside one. Applies from the next Start.
    void SetIdleTimeout(int seconds) { idleTimeoutSeconds_ = seconds; }
    // Sends files other than manifests no faster than this (0: as fast as it goes), so that a
    // download on loopback shows its progress. Applies from the next Start.
    void SetPace(size_t bytesPerSecond) { pace_ = bytesPerSecond; }

    // What the serving thread reads; fixed while it runs.
    struct Site;

private:
    int Listen(int port) const;

    std::string root_;
    std::string prefix_;
    std::string host_;
    int port_ = -1;
    int idleTimeoutSeconds_ = kDefaultIdleTimeoutSeconds;
    size_t pace_ = 0;
    std::string rewriteFrom_;
    std::unique_ptr<Site> site_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace wl
