#pragma once
#include <cstddef>
#include <string>

#include "app/CommandLine.h"

namespace wl {

// The built-in demo: a new installation plays the whole road of one story on virtual time,
// headless, from the script the app ships in assets/demo/. It prints a line a step and leaves
// a picture a step, the film of the run (demo.mp4) and the app's log (wordlark.log) in a folder
// that it names at the end.
class DemoRun {
public:
    static constexpr const char* kScript = "demo/demo.wls";
    static constexpr const char* kProfile = "phone";
    // A story of half a megabyte takes a second and a half: long enough to see its progress.
    static constexpr size_t kServePace = 384 * 1024;
    static constexpr const char* kFilm = "demo.mp4";
    static constexpr const char* kLog = "wordlark.log";

    // --demo, or a plain start where no window can open.
    static bool Wanted(const CommandLine& options);

    explicit DemoRun(CommandLine options);
    // 0 when every step held, 1 when one failed, 2 when the demo could not start.
    int Run();

private:
    bool PrepareFolders(std::string& error);
    int Play(const CommandLine& run);
    CommandLine options_;
    std::string out_;
    std::string device_;       // the installation's data directory
    bool ownDevice_ = false;   // made for this run, removed after it
};

}  // namespace wl
