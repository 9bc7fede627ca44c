/*
 * Finds the pictures folder by reading a shell-style settings file as plain text. Locate chooses
 * the file and the fallback, while FromUserDirs parses and returns empty for anything it cannot
 * use, which sends Locate on to the fallback.
 */
#include "platform/desktop/device/XdgPicturesDir.h"

#include <sstream>

#include "platform/services/DataDirectory.h"

namespace wl {

std::string XdgPicturesDir::FromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    std::string line, found;
    static const std::string kKey = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        // A line commented out with # fails here, because the key must be the first thing after
        // the blanks.
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        std::string value = line.substr(start + kKey.size());
        // The file's format: a double-quoted path, either "$HOME/..." or absolute.
        if (value.size() < 2 || value.front() != '"') continue;
        // The search starts past the opening quote, and whatever follows the closing one is
        // ignored.
        size_t end = value.find('"', 1);
        if (end == std::string::npos) continue;
        value = value.substr(1, end - 1);
        // With home /home/a, "$HOME/Pics" becomes /home/a/Pics; 5 is the length of "$HOME".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/') found = value;  // the last setting counts
    }
    return found;
}

std::string XdgPicturesDir::Locate(const XdgDataHome::Env& env) {
    const char* home = env("HOME");
    if (!home || home[0] != '/') return {};
    std::string config;
    if (const char* xdg = env("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') config = xdg;
    else config = std::string(home) + "/.config";
    std::string text;
    if (DataDirectory::ReadFile(config + "/user-dirs.dirs", text)) {
        std::string dir = FromUserDirs(text, home);
        if (!dir.empty()) return dir;
    }
    return std::string(home) + "/Pictures";
}

}  // namespace wl
