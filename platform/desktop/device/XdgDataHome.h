#pragma once
#include <functional>
#include <string>

namespace wl {

// The default data directory on the desktop: $XDG_DATA_HOME/wordlark, else
// $HOME/.local/share/wordlark.
class XdgDataHome {
public:
    static constexpr const char* kAppFolder = "wordlark";
    // Looks a variable up; null when unset. Tests pass their own environment.
    using Env = std::function<const char*(const char*)>;

    // The path only. A relative XDG_DATA_HOME is ignored, as the XDG rules ask; throws
    // std::runtime_error when neither variable gives an absolute directory.
    static std::string Locate(const Env& env);
    // Locate from the process environment and create the directory (with its parents).
    static std::string Ensure();
    // Creates `path` and its parents; throws std::runtime_error naming the path on failure.
    static void MakeDirectories(const std::string& path);
};

}  // namespace wl
