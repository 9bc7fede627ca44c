#include "platform/services/DataDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/engine/core/Log.h"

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

bool FsyncRetry(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool FlockRetry(int fd, int op) {
    while (::flock(fd, op) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// The descriptor and the path still name one file: nobody unlinked or replaced it between
// opening and locking.
bool SameFile(int fd, const std::string& path) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool EndsWithRandom(const std::string& name, size_t& at) {
    // mkstemp's six characters are letters and digits.
    if (name.size() < 6) return false;
    at = name.size() - 6;
    for (size_t i = at; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

bool EndsWith(const std::string& s, size_t end, const std::string& tail) {
    return end >= tail.size() && s.compare(end - tail.size(), tail.size(), tail) == 0;
}

// Long target names are cut so that the temporary name stays within NAME_MAX.
constexpr size_t kMaxBaseLength = 160;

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

bool DataDirectory::WriteAll(int fd, const char* data, size_t size) {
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

int DataDirectory::CreateTemp(const std::string& target, std::string& tempPath) {
    const std::string dir = DirectoryOf(target);
    const auto slash = target.find_last_of('/');
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.size() > kMaxBaseLength) base.resize(kMaxBaseLength);
    const std::string prefix = (dir == "/" ? "" : dir) + "/." + base + ".tmp-" +
                               std::to_string(::getpid()) + "-";
    // A cleaner in another process may open and lock a fresh file in the moment before this
    // one does, and remove it: then try again with a new name.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string name = prefix + "XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        if (FlockRetry(fd, LOCK_EX) && SameFile(fd, name)) {
            tempPath = name;
            return fd;
        }
        const int saved = errno;
        ::close(fd);
        errno = saved;
    }
    errno = EAGAIN;
    return -1;
}

bool DataDirectory::IsTempName(const std::string& name) {
    size_t at = 0;
    if (!EndsWithRandom(name, at)) return false;
    // CreateTemp: "." + base + ".tmp-" + pid + "-" + random.
    if (name[0] == '.' && EndsWith(name, at, "-")) {
        size_t digits = at - 1;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
        if (digits < at - 1 && EndsWith(name, digits, ".tmp-") && digits > 1 + 5) return true;
    }
    // Earlier writers: base + ".tmp." + random (settings and manifests), and "." + base + "." +
    // random (downloads).
    if (EndsWith(name, at, ".tmp.") && at > 5) return true;
    return name[0] == '.' && EndsWith(name, at, ".") && at > 2;
}

std::vector<std::string> DataDirectory::RemoveLeftovers() const {
    std::vector<std::string> removed;
    DIR* d = ::opendir(root_.c_str());
    if (!d) return removed;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!IsTempName(name)) continue;
        const std::string path = PathOf(name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // A lock that cannot be had belongs to a writer that is still running.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && FlockRetry(fd, LOCK_EX | LOCK_NB) &&
            SameFile(fd, path) && ::unlink(path.c_str()) == 0) {
            removed.push_back(name);
            Log::Info("[DataDirectory] removed leftover {0} ({1} bytes)", name,
                      static_cast<int64_t>(st.st_size));
        }
        ::close(fd);
    }
    ::closedir(d);
    return removed;
}

int64_t DataDirectory::FreeSpace(const std::string& path) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return -1;
    return static_cast<int64_t>(s.f_bavail) * static_cast<int64_t>(s.f_frsize);
}

bool DataDirectory::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    if (path.empty() || path.back() == '/') return false;
    const std::string dir = DirectoryOf(path);

    std::string tmpPath;
    const int fd = CreateTemp(path, tmpPath);
    if (fd < 0) return false;
    // Renamed while still open and locked, so no cleaner can take it for a leftover; once the
    // data is flushed, closing has nothing left to report.
    const bool ok = WriteAll(fd, bytes.data(), bytes.size()) && FsyncRetry(fd) &&
                    ::rename(tmpPath.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmpPath.c_str());
    ::close(fd);
    if (!ok) return false;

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
