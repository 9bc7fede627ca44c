#include "app/CommandLine.h"

#include <cstring>
#include <map>

namespace wl {

const char* CommandLine::Usage() {
    return "usage: wordlark [--profile phone|pad|maker-phone|FILE] [--script FILE]\n"
           "                [--data-dir DIR] [--screenshot-dir DIR] [--record DIR]\n"
           "                [--host URL] [--assets DIR] [--headless]\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    const std::map<std::string, std::string CommandLine::*> valued = {
        {"--profile", &CommandLine::profile},       {"--script", &CommandLine::script},
        {"--data-dir", &CommandLine::dataDir},      {"--screenshot-dir", &CommandLine::screenshotDir},
        {"--host", &CommandLine::host},             {"--record", &CommandLine::recordDir},
        {"--assets", &CommandLine::assetsDir},
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (auto it = valued.find(a); it != valued.end()) {
            if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0) {
                error = a + " needs a value";
                return std::nullopt;
            }
            cl.*(it->second) = argv[++i];
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace wl
