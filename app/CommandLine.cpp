/*
 * Turns the program's arguments into a CommandLine. ArgList splits the words, then a table of
 * option names and fields copies each value given over the field's default. The checks that
 * concern several options together come last.
 */
#include "app/CommandLine.h"

#include <utility>
#include <vector>

#include "app/ArgList.h"

namespace wl {

const char* CommandLine::Usage() {
    return "usage: wordlark [--profile phone|pad|maker-phone|FILE] [--script FILE]\n"
           "                [--data-dir DIR] [--screenshot-dir DIR] [--record DIR]\n"
           "                [--host URL] [--assets DIR] [--mic none|device|FILE.wav]\n"
           "                [--camera PICTURE|VIDEO|/dev/videoN] [--film FILE.mp4] [--headless]\n"
           "       wordlark --demo [--demo-dir DIR]\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    // Each name is paired with a pointer to its field, so this table drives both the parse and the
    // copying. A new option with a value needs a row here and a line in Usage.
    const std::vector<std::pair<std::string, std::string CommandLine::*>> valued = {
        {"profile", &CommandLine::profile},   {"script", &CommandLine::script},
        {"data-dir", &CommandLine::dataDir},  {"screenshot-dir", &CommandLine::screenshotDir},
        {"host", &CommandLine::host},         {"record", &CommandLine::recordDir},
        {"assets", &CommandLine::assetsDir},  {"mic", &CommandLine::mic},
        {"camera", &CommandLine::camera},
        {"film", &CommandLine::film},         {"demo-dir", &CommandLine::demoDir},
    };
    std::vector<std::string> names;
    for (const auto& v : valued) names.push_back(v.first);
    ArgList a;
    // argv[0], the program's name, is left out.
    if (!a.Parse({argv + 1, argv + argc}, names, error, {"headless", "demo"})) return std::nullopt;
    if (!a.Positionals().empty()) {
        error = "unknown argument '" + a.Positionals()[0] + "'";
        return std::nullopt;
    }
    CommandLine cl;
    for (const auto& [name, field] : valued) {
        auto value = a.Option(name);
        // An option that was not given keeps its default, such as "phone" for the profile.
        if (!value) continue;
        // An empty value is a slip (an unset shell variable), not a choice.
        if (value->empty()) {
            error = "option --" + name + " needs a value";
            return std::nullopt;
        }
        cl.*field = *value;
    }
    cl.headless = a.Flag("headless");
    // --demo-dir alone is enough to ask for the demo.
    cl.demo = a.Flag("demo") || !cl.demoDir.empty();
    if (cl.demo && !cl.script.empty()) {
        error = "the demo plays its own script: --demo and --script do not go together";
        return std::nullopt;
    }
    // Help is read last, so "--help extra" still fails on the unknown argument.
    cl.help = a.Help();
    return cl;
}

}  // namespace wl
