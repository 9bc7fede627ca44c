#include "app/ProjectRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace wl {

namespace fs = std::filesystem;

namespace {
bool HoldsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "assets" / "scenes", ec);
}
}  // namespace

std::string ProjectRoot::Default() {
    if (const char* env = std::getenv("WORDLARK_ROOT"); env && *env) return env;
    // A copied build folder still finds a tree one or two levels up from the executable.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path())
            if (HoldsAssets(dir)) return dir.string();
    return WORDLARK_SOURCE_ROOT;
}

}  // namespace wl
