#pragma once
#include <string>
#include <vector>

namespace wl {

// One line of a run script: the command word and its arguments (quotes removed).
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string text;  // the line as written, for messages
};

}  // namespace wl
