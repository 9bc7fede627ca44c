#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace wl {

// The options of `wordlark`.
struct CommandLine {
    std::string profile = "phone";
    std::string script;
    std::string dataDir;
    std::string screenshotDir;
    std::string host;       // another content server; none is started then
    std::string recordDir;
    std::string assetsDir;
    std::string mic;        // none, device or a WAV file, over the profile's choice
    std::string camera;     // a picture, a video or /dev/videoN, over the profile's choice
    std::string film;       // an MP4 of the run
    std::string demoDir;    // where the demo leaves its pictures and film
    bool headless = false;
    bool demo = false;
    // Not an option: the pace of the embedded server's story downloads (bytes a second, 0 for
    // no limit), which the demo slows so that the download's progress shows.
    size_t servePace = 0;
    bool help = false;

    // Nullopt with a message in `error` on a bad argument.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace wl
