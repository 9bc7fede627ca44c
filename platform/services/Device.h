#pragma once
#include <string>

namespace wl {

// Device information and the few device switches the app flips.
class Device {
public:
    virtual ~Device() = default;
    // Screen in pixels as the display is oriented now.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string DeviceName() const = 0;
    // The engine's name of the system language, e.g. "ChineseSimplified", "English".
    virtual std::string SystemLanguage() const = 0;
    virtual void SetNeverSleep(bool on) = 0;
    virtual bool NeverSleep() const = 0;
    virtual void SetRunInBackground(bool on) = 0;
    virtual bool RunInBackground() const = 0;
    // Asks the app to end; the frame loop stops after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace wl
