#pragma once
#include <string>

#include "platform/desktop/device/XdgDataHome.h"
#include "platform/services/JavaObject.h"

namespace wl {

// com.example.mediastore.MainActivity on the desktop: "Insert"(path) adds a finished PNG to
// the user's photo collection by copying it into the pictures folder's Wordlark folder. A
// file of the same name already there is kept; the copy takes the next free "name-N.png".
class DesktopMediaStore : public JavaObject {
public:
    static constexpr const char* kClass = "com.example.mediastore.MainActivity";
    static constexpr const char* kFolder = "Wordlark";

    // The environment is read at each insert (tests give their own).
    explicit DesktopMediaStore(XdgDataHome::Env env);
    // Where Insert puts the copy of path; empty when it cannot.
    std::string Insert(const std::string& path);

private:
    XdgDataHome::Env env_;
};

}  // namespace wl
