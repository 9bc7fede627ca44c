#pragma once
#include <string>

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

private:
    std::string root_;
};

}  // namespace wl
