#pragma once
#include <string>

namespace wl {

// What the screen-recording component needs of the platform: the rendered screen as a PNG.
class ScreenRecorder {
public:
    virtual ~ScreenRecorder() = default;
    // Writes the screen as it is drawn now; false with the reason.
    virtual bool SaveScreenPng(const std::string& path, std::string& error) = 0;
};

}  // namespace wl
