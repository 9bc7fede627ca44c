// Run scripts from arbitrary text: split into commands, then written out quoted and split again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/script/ScriptParser.h"

namespace {

std::string Quoted(const std::string& word) {
    std::string out = "\"";
    for (char c : word) {
        // Quote and backslash are the two characters escaped: a"b becomes "a\"b", and a lone
        // backslash becomes two.
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<wl::ScriptCommand> commands;
    std::string error;
    if (!wl::ScriptParser::Parse(script, commands, error)) {
        // A refusal must say why.
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::string again;
    // Starting at 0 also demands that line numbers begin at 1 or higher.
    int last = 0;
    for (const wl::ScriptCommand& c : commands) {
        if (c.line <= last) __builtin_trap();  // one command a line, in order
        last = c.line;
        // The name is quoted like the arguments, and blank lines are not reproduced. Line numbers
        // may therefore differ on the second pass, which is why only names and arguments are
        // compared.
        again += Quoted(c.name);
        for (const std::string& a : c.args) again += " " + Quoted(a);
        again += "\n";
    }
    std::vector<wl::ScriptCommand> reread;
    if (!wl::ScriptParser::Parse(again, reread, error) || reread.size() != commands.size())
        __builtin_trap();
    // The counts were found equal above, so one index serves both lists.
    for (size_t i = 0; i < commands.size(); ++i) {
        if (reread[i].name != commands[i].name || reread[i].args != commands[i].args)
            __builtin_trap();
    }
    return 0;
}
