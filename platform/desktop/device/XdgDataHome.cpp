/*
 * Picks the data directory from environment variables and creates it on disk. Ensure feeds the
 * process environment to Locate and its result to MakeDirectories; either step throws on failure,
 * so Ensure returns no path that it could not find to be a directory.
 */
#include "platform/desktop/device/XdgDataHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace wl {
namespace {

// An empty value fails too, so it is passed over like an unset one.
bool IsAbsolute(const char* v) { return v != nullptr && v[0] == '/'; }

}  // namespace

std::string XdgDataHome::Locate(const Env& env) {
    if (const char* xdg = env("XDG_DATA_HOME"); IsAbsolute(xdg))
        return std::string(xdg) + "/" + kAppFolder;
    if (const char* home = env("HOME"); IsAbsolute(home))
        return std::string(home) + "/.local/share/" + kAppFolder;
    throw std::runtime_error(
        "no data directory: neither XDG_DATA_HOME nor HOME is an absolute path (use --data-dir)");
}

std::string XdgDataHome::Ensure() {
    std::string path = Locate([](const char* name) { return std::getenv(name); });
    MakeDirectories(path);
    return path;
}

void XdgDataHome::MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // This second call sets ec afresh, which lets the message tell a failed lookup from a path
    // that exists as something else.
    if (ec || !std::filesystem::is_directory(path, ec))
        throw std::runtime_error("cannot create data directory " + path + ": " +
                                 (ec ? ec.message() : "not a directory"));
}

}  // namespace wl
