/*
 * Turns the command line into a preview of one bundle. The options are checked before anything is
 * loaded, then one BundlePreview loads the file and shows it in a window or writes a picture. The
 * window is tried only when no screenshot was asked for and a display seems present; if it cannot
 * open, the run goes on to the picture instead of failing.
 */
#include "tools/BundlePreviewVerb.h"

#include <cmath>
#include <cstdlib>

#include "tools/BundlePreview.h"
#include "tools/BundleTool.h"

namespace wl {

namespace {
constexpr int kWidth = 800, kHeight = 600;

// Looks at the environment only, and an empty variable counts as unset. A display named here may
// still refuse a window, which is why Run has a fallback.
bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}
}  // namespace

std::string BundlePreviewVerb::Usage() const {
    return "usage: wordlark-content bundle preview FILE [--screenshot OUT.png] [--camera-orbit DEG]\n"
           "Shows the model of the bundle FILE (the asset bearing its name) lit, with a camera\n"
           "orbiting it: in a window, where dragging orbits, a click flips the animator's\n"
           "\"Next\" and Escape closes; or, with --screenshot or without a display, drawn once\n"
           "headless into OUT.png (default FILE.png). --camera-orbit turns the camera about the\n"
           "model's vertical axis by DEG degrees (0: the model's right side).\n";
}

int BundlePreviewVerb::Run(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {"screenshot", "camera-orbit"}, out, err); stop != kGoOn)
        return stop;
    const std::string& file = a.Positionals()[0];
    float orbit = 0;
    if (auto deg = a.Option("camera-orbit")) {
        char* end = nullptr;
        orbit = std::strtof(deg->c_str(), &end);
        // The whole text must be a finite number: "90" passes, while "90deg", "inf" and "1e99" do
        // not. Empty text needs its own test, since there the end pointer already stands on the
        // terminator.
        if (deg->empty() || *end != '\0' || !std::isfinite(orbit)) {
            err << "--camera-orbit takes degrees, not '" << *deg << "'\n" << Usage();
            return kBadInput;
        }
    }
    auto shot = a.Option("screenshot");
    if (shot && shot->empty()) {
        err << "--screenshot needs a file name\n" << Usage();
        return kBadInput;
    }
    BundleTool::Prepare();
    BundlePreview preview;
    std::string error;
    if (!preview.Load(file, error)) {
        err << file << ": " << error << "\n";
        return kFailed;
    }
    preview.set_orbit(orbit);
    if (!shot && HaveDisplay()) {
        if (preview.RunWindow(kWidth, kHeight, error)) return kOk;
        err << "no window (" << error << "); drawing headless\n";
    }
    // The default name is appended, not substituted: "fox.zip" gives "fox.zip.png".
    const std::string png = shot ? *shot : file + ".png";
    if (!preview.WriteScreenshot(png, kWidth, kHeight, error)) {
        err << png << ": " << error << "\n";
        return kFailed;
    }
    out << "wrote " << png << "\n";
    return kOk;
}

}  // namespace wl
