/*
 * Saves the rendered screen to a PNG and tells the media store about it. Screenshot, bound by name
 * in Register, starts the CaptureScreenshot coroutine. That coroutine needs the files and recorder
 * services, but uses the media store only if Start obtained one.
 */
#include "platform/services/ScreenRecording.h"

#include <fmt/format.h>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/JavaBridge.h"
#include "platform/services/ScreenRecorder.h"
#include "platform/services/Services.h"

namespace wl {

void ScreenRecording::Start() {
    if (Services::java) mediaStore_ = Services::java->New(kMediaStoreClass);
}

std::string ScreenRecording::ScreenshotName(const std::tm& t) {
    // std::tm counts years from 1900 and months from 0, so 121 and 1 print as 2021 and 2.
    return fmt::format("image{}{}{}{}{}{}.png", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

Routine ScreenRecording::CaptureScreenshot() {
    co_await WaitForEndOfFrame{};
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string name = ScreenshotName(local);
    Log::Info("CaptureScreenshot:" + name);
    if (!Services::files || !Services::recorder) {
        Log::Error("CaptureScreenshot: no screen to save");
        co_return;
    }
    const std::string path = Services::files->Root() + "/" + name;
    std::string error;
    if (!Services::recorder->SaveScreenPng(path, error)) {
        Log::Error("CaptureScreenshot: {0}", error);
        co_return;
    }
    // Reached only after a successful write, so a failed capture keeps the previous path and
    // inserts nothing.
    lastPath_ = path;
    if (mediaStore_) mediaStore_->Call("Insert", path);
}

void ScreenRecording::Screenshot() { StartCoroutine(CaptureScreenshot()); }

void ScreenRecording::Register(Registry& r) {
    r.Class<ScreenRecording>().Op("Screenshot", &ScreenRecording::Screenshot);
}

}  // namespace wl
