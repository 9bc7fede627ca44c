// The content server's request paths, as sent, against a tree with links that lead out.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/desktop/net/ContentTree.h"

namespace {

namespace fs = std::filesystem;

// Doubles as the marker looked for at the end: no file under tree holds this text, so reading it
// back proves an escape.
constexpr std::string_view kSecret = "keep out";

void Put(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// outside/{secret, private/key} must never be opened; outside/tree is served under /magic/.
struct Outside {
    fs::path dir;
    Outside() {
        char tmpl[] = "/tmp/wl-path-fuzz-XXXXXX";
        // mkdtemp writes the final name over the X's, so the template has to be a writable array.
        if (!::mkdtemp(tmpl)) __builtin_trap();
        dir = tmpl;
        fs::create_directories(dir / "tree/android");
        fs::create_directories(dir / "private");
        Put(dir / "secret", kSecret);
        Put(dir / "private/key", kSecret);
        Put(dir / "tree/apple", "story");
        Put(dir / "tree/android/Wordlark.xml", "manifest");
        // Three links lead out: link by an absolute target, uplink by a relative one, and outdir
        // to a folder, so that "outdir/key" would reach the key. inner and abslink stay within
        // tree.
        fs::create_symlink(dir / "secret", dir / "tree/link");
        fs::create_symlink("../secret", dir / "tree/uplink");
        fs::create_symlink("../private", dir / "tree/outdir");
        fs::create_symlink("android", dir / "tree/inner");
        fs::create_symlink(dir / "tree/apple", dir / "tree/abslink");
    }
    ~Outside() { fs::remove_all(dir); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built before tree, whose root must already exist on disk, and removed after it at exit.
    static const Outside outside;
    static const wl::ContentTree tree((outside.dir / "tree").string(), "/magic/");
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    std::string relative;
    wl::ContentTree::File file = tree.Open(path, &relative);
    if (!file) return 0;
    // Opened means: a plain path below the root, to a file inside it.
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos)
        __builtin_trap();
    // The bound is <= so that a trailing slash counts: "android/" has size 8, and the second round
    // starts at 8 and finds an empty segment.
    for (size_t at = 0; at <= relative.size();) {
        size_t end = relative.find('/', at);
        if (end == std::string::npos) end = relative.size();
        const std::string_view seg(relative.data() + at, end - at);
        if (seg.empty() || seg == "." || seg == "..") __builtin_trap();
        at = end + 1;
    }
    // The kernel's own name for the open descriptor has its links resolved, so this judges the
    // file really opened, not the name asked for.
    const fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(file.Fd()));
    // Without the final slash a sibling such as "tree2" would pass as a prefix match.
    const std::string root = tree.RealRoot() + "/";
    if (real.string().compare(0, root.size(), root) != 0) __builtin_trap();
    // Larger than the 8 bytes of kSecret, so only a file holding exactly that text compares equal.
    char buf[16] = {};
    const ssize_t n = ::pread(file.Fd(), buf, sizeof buf, 0);
    if (n >= 0 && std::string_view(buf, static_cast<size_t>(n)) == kSecret) __builtin_trap();
    return 0;
}
