#include "platform/desktop/net/ContentTree.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace wl {

namespace {

constexpr int kTryChecked = -2;
// Non-blocking so that a FIFO in the tree cannot hold the server in open().
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One path segment with its %XX escapes decoded; nothing when an escape is malformed or the
// segment could step out of its folder or hide a separator.
std::optional<std::string> DecodeSegment(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            out.push_back(raw[i]);
            continue;
        }
        if (i + 2 >= raw.size()) return std::nullopt;
        const int hi = HexDigit(raw[i + 1]), lo = HexDigit(raw[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    constexpr std::string_view kHidden("/\\\0", 3);
    if (out == "." || out == ".." || out.find_first_of(kHidden) != std::string::npos) return std::nullopt;
    return out;
}

// Decoded non-empty segments of a path; nothing when one of them is refused.
std::optional<std::vector<std::string>> Segments(std::string_view path) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) {
            auto segment = DecodeSegment(path.substr(start, slash - start));
            if (!segment) return std::nullopt;
            out.push_back(std::move(*segment));
        }
        start = slash + 1;
    }
    return out;
}

}  // namespace

ContentTree::File& ContentTree::File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        size_ = other.size_;
        fd_ = other.Release();
    }
    return *this;
}

ContentTree::File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

int ContentTree::File::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

ContentTree::ContentTree(const std::string& root, const std::string& prefix) {
    if (auto parts = Segments(prefix)) prefix_ = std::move(*parts);
    char* real = ::realpath(root.c_str(), nullptr);
    if (!real) return;
    realRoot_ = real;
    std::free(real);
    rootFd_ = ::open(realRoot_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

ContentTree::~ContentTree() {
    if (rootFd_ >= 0) ::close(rootFd_);
}

std::optional<std::string> ContentTree::RelativePath(std::string_view requestPath) const {
    auto parts = Segments(requestPath);
    if (!parts || parts->size() <= prefix_.size()) return std::nullopt;
    for (size_t i = 0; i < prefix_.size(); ++i) {
        if ((*parts)[i] != prefix_[i]) return std::nullopt;
    }
    std::string relative;
    for (size_t i = prefix_.size(); i < parts->size(); ++i) {
        if (!relative.empty()) relative.push_back('/');
        relative += (*parts)[i];
    }
    return relative;
}

// One system call that the kernel keeps beneath the root, symbolic links included.
int ContentTree::OpenBeneath(const std::string& relative) const {
    open_how how{};
    how.flags = kOpenFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, rootFd_, relative.c_str(), &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    // Kernels or sandboxes without openat2, and absolute links, which it refuses even when
    // they stay inside the tree: the slower check decides those.
    if (errno == ENOSYS || errno == EPERM || errno == EINVAL || errno == EXDEV) return kTryChecked;
    return -1;
}

int ContentTree::OpenChecked(const std::string& relative) const {
    char* real = ::realpath((realRoot_ + "/" + relative).c_str(), nullptr);
    if (!real) return -1;
    const std::string file = real;
    std::free(real);
    const bool inside = realRoot_ == "/" ||
                        (file.size() > realRoot_.size() && file.compare(0, realRoot_.size(), realRoot_) == 0 &&
                         file[realRoot_.size()] == '/');
    if (!inside) return -1;
    return ::open(file.c_str(), kOpenFlags | O_NOFOLLOW);
}

ContentTree::File ContentTree::Open(std::string_view requestPath, std::string* relative) const {
    if (rootFd_ < 0) return {};
    auto path = RelativePath(requestPath);
    if (!path) return {};
    int fd = OpenBeneath(*path);
    if (fd == kTryChecked) fd = OpenChecked(*path);
    if (fd < 0) return {};
    File file(fd, 0);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    if (relative) *relative = std::move(*path);
    return File(file.Release(), static_cast<uint64_t>(st.st_size));
}

}  // namespace wl
