#pragma once
#include "platform/services/ScreenRecorder.h"

namespace wl {

// The screen as the engine's platform draws it now, written as a PNG.
class DesktopScreenRecorder : public ScreenRecorder {
public:
    bool SaveScreenPng(const std::string& path, std::string& error) override;
};

}  // namespace wl
