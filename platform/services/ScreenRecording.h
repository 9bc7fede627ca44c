#pragma once
#include <ctime>
#include <memory>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace wl {

class JavaObject;
class Registry;

// The screen-recording component: its screenshot operation saves the rendered screen as a PNG
// in the app's data directory and adds it to the device's photo gallery through the media
// store ("com.example.mediastore.MainActivity"), which it creates once when it starts.
class ScreenRecording : public Component {
    WL_COMPONENT(ScreenRecording, Component)
public:
    static constexpr const char* kMediaStoreClass = "com.example.mediastore.MainActivity";

    void Start() override;
    // Waits for the end of the frame, then saves the screen (and hands it to the gallery).
    Routine CaptureScreenshot();
    // Starts CaptureScreenshot (by name: "Screenshot").
    void Screenshot();
    // "image{Y}{M}{D}{h}{m}{s}.png" from a local time, each a plain number without zeros in
    // front: 9:05:07 on 3 February 2021 is image202123957.png.
    static std::string ScreenshotName(const std::tm& local);
    // The path of the last screenshot written; empty before the first.
    const std::string& lastPath() const { return lastPath_; }

    static void Register(Registry& r);

private:
    std::shared_ptr<JavaObject> mediaStore_;
    std::string lastPath_;
};

}  // namespace wl
