#include "platform/desktop/net/ContentServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/core/Log.h"

namespace wl {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

const char* MimeOf(const fs::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".xml") return "application/xml";
    if (ext == ".csv") return "text/csv; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".mp4") return "video/mp4";
    return "application/octet-stream";
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

ContentServer::ContentServer(std::string root, std::string prefix)
    : root_(std::move(root)), prefix_(std::move(prefix)) {}

ContentServer::~ContentServer() { Stop(); }

std::string ContentServer::Resolve(const std::string& requestPath) const {
    const std::vector<std::string> prefix = Segments(prefix_);
    const std::vector<std::string> parts = Segments(requestPath);
    if (parts.size() <= prefix.size()) return {};
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (parts[i] != prefix[i]) return {};
    }
    fs::path file(root_);
    for (size_t i = prefix.size(); i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p == "." || p == ".." || p.find('\\') != std::string::npos ||
            p.find('\0') != std::string::npos) {
            return {};
        }
        file /= p;
    }
    std::error_code ec;
    // A symbolic link inside the tree must not lead out of it either.
    const fs::path realRoot = fs::weakly_canonical(root_, ec);
    const fs::path realFile = fs::weakly_canonical(file, ec);
    if (ec) return {};
    auto [rootEnd, fileIt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(),
                                           realFile.end());
    if (rootEnd != realRoot.end()) return {};
    if (!fs::is_regular_file(realFile, ec)) return {};
    return realFile.string();
}

int ContentServer::Start(int port, bool fallbackToFree, const std::string& host) {
    Stop();
    host_ = host;
    server_ = std::make_unique<httplib::Server>();
    // Without it small responses wait on delayed ACKs for tens of milliseconds.
    server_->set_tcp_nodelay(true);
    // An idle keep-alive connection holds Stop() for the whole keep-alive time (5 s), which
    // every app exit would pay; loopback connections are cheap to open again.
    server_->set_keep_alive_max_count(1);
    // The library's default adds SO_REUSEPORT, which would let a second server share a taken
    // port instead of noticing it.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string file = Resolve(req.path);
        if (file.empty()) {
            res.status = 404;
            return;
        }
        if (!rewriteFrom_.empty() && fs::path(file).extension() == ".xml") {
            std::ifstream in(file, std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (!in.good() && !in.eof()) {
                res.status = 500;
                return;
            }
            res.set_content(ReplaceAll(std::move(text), rewriteFrom_, BaseUrl()), MimeOf(file));
            return;
        }
        std::error_code ec;
        const auto size = static_cast<size_t>(fs::file_size(file, ec));
        if (ec) {
            res.status = 404;
            return;
        }
        auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
        res.set_content_provider(
            size, MimeOf(file),
            [in](size_t offset, size_t length, httplib::DataSink& sink) {
                std::vector<char> buf(std::min<size_t>(length, 64 * 1024));
                in->seekg(static_cast<std::streamoff>(offset));
                in->read(buf.data(), static_cast<std::streamsize>(buf.size()));
                const auto got = static_cast<size_t>(in->gcount());
                if (got == 0) return false;
                sink.write(buf.data(), got);
                return true;
            });
    });
    int bound = -1;
    if (port > 0 && server_->bind_to_port(host, port)) bound = port;
    if (bound < 0 && (port <= 0 || fallbackToFree)) bound = server_->bind_to_any_port(host);
    if (bound <= 0) {
        Log::Error("[ContentServer] cannot bind {0}:{1}", host, port);
        server_.reset();
        port_ = -1;
        return -1;
    }
    port_ = bound;
    rewriteFrom_.clear();
    if (port > 0 && bound != port) {
        rewriteFrom_ = "http://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host) +
                       ":" + std::to_string(port) + prefix_;
    }
    listenEnded_ = false;
    thread_ = std::thread([this, srv = server_.get()] {
        srv->listen_after_bind();
        listenEnded_ = true;
    });
    Log::Info("[ContentServer] serving {0} at {1}", root_, BaseUrl());
    if (!rewriteFrom_.empty()) {
        Log::Info("[ContentServer] manifests point {0} at {1}", rewriteFrom_, BaseUrl());
    }
    return port_;
}

void ContentServer::Stop() {
    if (!server_) return;
    // stop() only works once the listen loop is running.
    while (!server_->is_running() && !listenEnded_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = -1;
}

std::string ContentServer::BaseUrl() const {
    const bool v6 = host_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + prefix_;
}

}  // namespace wl
