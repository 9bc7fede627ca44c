#pragma once
#include <string>

#include "platform/desktop/device/XdgDataHome.h"

namespace wl {

// The user's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (else
// $HOME/.config/user-dirs.dirs), else $HOME/Pictures. Empty when HOME is not an absolute path.
class XdgPicturesDir {
public:
    static std::string Locate(const XdgDataHome::Env& env);
    // From one user-dirs.dirs text: the XDG_PICTURES_DIR value with "$HOME" expanded; empty
    // when the file does not set it to an absolute path.
    static std::string FromUserDirs(const std::string& text, const std::string& home);
};

}  // namespace wl
