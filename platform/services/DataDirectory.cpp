#include "platform/services/DataDirectory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

namespace wl {
namespace {

// Directory part of a path, "." when it has none; the temporary file and the directory
// flush both need it.
std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool FsyncRetry(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

DataDirectory::DataDirectory(std::string root) : root_(std::move(root)) {}

std::string DataDirectory::PathOf(const std::string& name) const {
    if (!root_.empty() && root_.back() == '/') return root_ + name;
    return root_ + "/" + name;
}

bool DataDirectory::IsSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    // Any ".." is refused, not only a whole component: cheaper to reason about and no
    // real file name of ours needs it.
    return name.find("..") == std::string::npos;
}

bool DataDirectory::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    if (path.empty() || path.back() == '/') return false;
    const std::string dir = DirectoryOf(path);

    // mkstemp gives a name no other writer (another thread, another process) can share.
    std::string tmpl = path + ".tmp.XXXXXX";
    std::vector<char> tmpName(tmpl.begin(), tmpl.end());
    tmpName.push_back('\0');
    int fd = ::mkstemp(tmpName.data());
    if (fd < 0) return false;
    const std::string tmpPath(tmpName.data());

    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && FsyncRetry(fd);
    // close can report a delayed write error (NFS and the like), so its result counts.
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(tmpPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpPath.c_str());
        return false;
    }

    // The rename itself lives in the directory; without this a power cut can undo it.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    bool synced = FsyncRetry(dfd);
    ::close(dfd);
    return synced;
}

bool DataDirectory::ReadFile(const std::string& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Read straight into a buffer of the file's size (a word list is megabytes): no regrowth,
    // no copies. The size is only a hint; the loop reads whatever the file holds.
    struct stat st {};
    std::string data;
    data.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 16384);
    size_t used = 0;
    for (;;) {
        if (used == data.size()) data.resize(data.size() * 2);
        ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(used);
    out = std::move(data);
    return true;
}

}  // namespace wl
