/*
 * Plays the built-in demo by running an ordinary DesktopApp on a changed copy of the command line.
 * Run first has PrepareFolders settle where the results go and where the data directory is, then
 * sets the script, profile, film and download pace, and hands the copy to Play. Play sends the
 * app's log to a file and reports the outcome on the console. A data directory made for the run is
 * removed at the end, while the results stay.
 */
#include "app/DemoRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/DesktopApp.h"
#include "app/ProjectRoot.h"
#include "platform/desktop/device/XdgDataHome.h"
#include "platform/engine/core/Log.h"

namespace wl {

namespace fs = std::filesystem;

namespace {
// A fresh folder under $TMPDIR (else /tmp); empty when none could be made.
std::string FreshTempFolder(const char* stem) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + stem + "-XXXXXX";
    // mkdtemp writes the chosen letters over the six X's in place, so pattern then holds the real
    // path, such as /tmp/wordlark-demo-a1B2c3.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

long CountPictures(const std::string& dir) {
    std::error_code ec;
    long n = 0;
    for (const auto& e : fs::directory_iterator(dir, ec))
        n += e.path().extension() == ".png";
    return n;
}
}  // namespace

bool DemoRun::Wanted(const CommandLine& options) {
    if (options.demo) return true;
    // --headless or --script without a display is a deliberate choice and runs the app itself;
    // only a start with neither falls back to the demo.
    return options.script.empty() && !options.headless && !DesktopApp::HasDisplay();
}

DemoRun::DemoRun(CommandLine options) : options_(std::move(options)) {}

bool DemoRun::PrepareFolders(std::string& error) {
    if (!options_.demoDir.empty()) {
        out_ = options_.demoDir;
        try {
            XdgDataHome::MakeDirectories(out_);
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    } else {
        out_ = FreshTempFolder("wordlark-demo");
        if (out_.empty()) {
            error = std::string("no folder for the demo under /tmp: ") + std::strerror(errno);
            return false;
        }
    }
    // The demo is a new installation: its data directory starts empty.
    if (!options_.dataDir.empty()) {
        device_ = options_.dataDir;
        return true;
    }
    device_ = FreshTempFolder("wordlark-demo-device");
    ownDevice_ = !device_.empty();
    if (!ownDevice_) error = std::string("no data folder for the demo: ") + std::strerror(errno);
    return ownDevice_;
}

int DemoRun::Run() {
    std::string error;
    if (!PrepareFolders(error)) {
        std::fprintf(stderr, "wordlark: demo: %s\n", error.c_str());
        return 2;
    }
    // Options not set below, such as --host, --mic and --camera, still reach the app. Those set
    // below override the user's: a --film path, for instance, gives way to demo.mp4 in the results
    // folder.
    CommandLine run = options_;
    const std::string assets = options_.assetsDir.empty() ? ProjectRoot::Default() + "/assets"
                                                          : options_.assetsDir;
    run.script = assets + "/" + kScript;
    run.profile = kProfile;  // the script walks the phone's scenes
    run.servePace = kServePace;
    run.screenshotDir = out_;
    run.dataDir = device_;
    run.film = out_ + "/" + kFilm;
    run.headless = true;
    run.demo = false;
    run.demoDir.clear();
    if (!options_.demo)
        std::printf("No display: playing the demo (with a display, wordlark opens its window).\n");
    std::printf("Wordlark demo: a new installation on a phone plays a story's whole road on "
                "virtual time.\n");
    // Standard output is fully buffered when it goes to a pipe or a file; the flush makes these
    // lines appear before the run and not after it.
    std::fflush(stdout);
    const int status = Play(run);
    // The app has already ended inside Play, so it no longer uses the folder. A directory named
    // with --data-dir is kept.
    if (ownDevice_) {
        std::error_code ec;
        fs::remove_all(device_, ec);
    }
    return status;
}

int DemoRun::Play(const CommandLine& run) {
    const std::string logPath = out_ + "/" + kLog;
    std::FILE* log = std::fopen(logPath.c_str(), "w");
    if (!log) {
        std::fprintf(stderr, "wordlark: demo: cannot write %s: %s\n", logPath.c_str(),
                     std::strerror(errno));
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    long frames = 0;
    {
        DesktopApp app(run);
        // The console shows the steps; the app's own lines go to the log file, to the last
        // one its engine writes as it ends.
        Log::SetConsole(log);
        status = app.Run();
        // The count must be read before the block ends and takes the app with it. It stays 0 when
        // setup fails, since the film is then never finished.
        frames = app.filmFrames();
    }
    std::fclose(log);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status == 0) {
        std::printf("Demo done in %.1f s: %ld pictures, the film %s (%ld frames) and the log %s "
                    "in\n%s\n",
                    seconds, CountPictures(out_), kFilm, frames, kLog, out_.c_str());
        return 0;
    }
    std::fprintf(stderr,
                 "Demo failed after %.1f s. The pictures so far, the film and the log %s are in\n"
                 "%s\n",
                 seconds, kLog, out_.c_str());
    // Status 2 still means that the demo could not start; any other failure becomes 1.
    return status == 2 ? 2 : 1;
}

}  // namespace wl
