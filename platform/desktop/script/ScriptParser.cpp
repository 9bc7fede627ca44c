/*
 * Cuts a script into commands in one pass over each line, with two flags as its state: whether a
 * quote is open and whether a word has begun. Quotes cannot span lines. Parsing stops at the first
 * line that leaves one open, and commands from earlier lines are then already in the caller's
 * list.
 */
#include "platform/desktop/script/ScriptParser.h"

#include <sstream>

namespace wl {

bool ScriptParser::Parse(const std::string& script, std::vector<ScriptCommand>& out,
                         std::string& error) {
    std::istringstream in(script);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the numbers in messages match the script.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        std::string word;
        bool inWord = false, quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (quoted) {
                // A backslash before any other character is kept as written.
                if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[++i];
                } else if (c == '"') {
                    quoted = false;
                } else {
                    word += c;
                }
                continue;
            }
            if (c == '#') break;
            if (c == '"') {
                quoted = true;
                // Set even if nothing follows, so "" gives an empty argument; ab"c d" gives the
                // single word abc d.
                inWord = true;
                continue;
            }
            if (c == ' ' || c == '\t') {
                if (inWord) words.push_back(word);
                word.clear();
                inWord = false;
                continue;
            }
            word += c;
            inWord = true;
        }
        if (quoted) {
            error = "line " + std::to_string(number) + ": unterminated quote";
            return false;
        }
        if (inWord) words.push_back(word);
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = number;
        cmd.name = words[0];
        cmd.args.assign(words.begin() + 1, words.end());
        cmd.text = line;
        out.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace wl
