#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wl {

// The app's persistent data directory and safe file writes inside it.
class DataDirectory {
public:
    explicit DataDirectory(std::string root);
    const std::string& Root() const { return root_; }
    // Root + "/" + name; name must already be checked with IsSafeName.
    std::string PathOf(const std::string& name) const;
    // A plain file name that stays inside the directory: not empty, not absolute,
    // no "/", "\\", ".." or NUL.
    static bool IsSafeName(const std::string& name);
    // Writes to a temporary file in the same directory, flushes, renames into place and
    // flushes the directory, so a crash leaves the old or the new file. False on any failure,
    // in which case the old file is untouched; the one exception is a failed flush of the
    // directory after the rename, reported as false with the new file already in place.
    static bool WriteFileAtomic(const std::string& path, const std::string& bytes);
    static bool ReadFile(const std::string& path, std::string& out);
    // All of size bytes to fd, retrying short writes; false with errno set on failure.
    static bool WriteAll(int fd, const char* data, size_t size);

    // A new temporary file beside target ("." + name + ".tmp-" + pid + "-" + 6 random
    // characters), opened for writing and locked for as long as the descriptor stays open: the
    // lock is what tells a running writer's file from a leftover. Rename it into place before
    // closing it. Returns the descriptor and sets tempPath, or -1 (errno set).
    static int CreateTemp(const std::string& target, std::string& tempPath);
    // A name CreateTemp makes, or one that earlier versions of the app made for the same purpose.
    static bool IsTempName(const std::string& name);
    // Removes the temporary files in the directory whose writer has gone (killed, crashed): the
    // ones nobody holds locked. Another running instance's transfer is left alone. Returns the
    // names removed.
    std::vector<std::string> RemoveLeftovers() const;
    // Bytes an unprivileged writer may still add on the file system holding path; -1 if unknown.
    static int64_t FreeSpace(const std::string& path);

private:
    std::string root_;
};

}  // namespace wl
