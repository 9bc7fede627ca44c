#pragma once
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
    bool headless = false;
    bool help = false;

    // Nullopt with a message in `error` on a bad argument.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace wl
