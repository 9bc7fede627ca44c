#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// The folder a ContentServer serves, opened and canonicalised once. Maps a request path as it
// arrives (percent-encoded, nothing cleaned up) to an open regular file inside the folder.
// Nothing outside can be reached: no "." or ".." segment, encoded or not, no encoded slash,
// backslash or NUL, no symbolic link that leads out, nothing but regular files.
class ContentTree {
public:
    // An open file of the tree, closed with the object unless released.
    class File {
    public:
        File() = default;
        File(int fd, uint64_t size) : fd_(fd), size_(size) {}
        File(File&& other) noexcept : fd_(other.Release()), size_(other.size_) {}
        File& operator=(File&& other) noexcept;
        ~File();
        explicit operator bool() const { return fd_ >= 0; }
        int Fd() const { return fd_; }
        uint64_t Size() const { return size_; }
        // Hands the descriptor to the caller, who closes it.
        int Release();

    private:
        int fd_ = -1;
        uint64_t size_ = 0;
    };

    // prefix: the URL path the tree is served under, e.g. "/magic/".
    ContentTree(const std::string& root, const std::string& prefix);
    ~ContentTree();
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    // False when the root folder could not be opened.
    bool IsOpen() const { return rootFd_ >= 0; }
    const std::string& RealRoot() const { return realRoot_; }

    // The decoded path below the prefix, segments joined by '/'; nothing when the request path
    // lies outside the prefix or is not a plain path. Doubled slashes are accepted.
    std::optional<std::string> RelativePath(std::string_view requestPath) const;
    // The regular file a request path names; an empty File when it names none or is refused.
    // relative, when given, receives the decoded path below the prefix.
    File Open(std::string_view requestPath, std::string* relative = nullptr) const;

private:
    int OpenBeneath(const std::string& relative) const;
    int OpenChecked(const std::string& relative) const;

    int rootFd_ = -1;
    std::string realRoot_;
    std::vector<std::string> prefix_;
};

}  // namespace wl
