#pragma once
#include <string>
#include <vector>

#include "platform/desktop/script/ScriptCommand.h"

namespace wl {

// Splits a run script into commands: one a line, "#" starts a comment outside quotes, texts in
// double quotes with \" and \\ inside them.
class ScriptParser {
public:
    // False with a message naming the line when a quote is left open.
    static bool Parse(const std::string& script, std::vector<ScriptCommand>& out,
                      std::string& error);
};

}  // namespace wl
