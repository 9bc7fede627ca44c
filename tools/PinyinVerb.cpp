/*
 * Prints the pinyin initials of one text, using the same conversion as the reading check.
 */
#include "tools/PinyinVerb.h"

#include "app/ArgList.h"
#include "dialogue/HZ2PY.h"

namespace wl {

std::string PinyinVerb::Usage() const {
    return "usage: wordlark-content pinyin TEXT\n"
           "Prints the pinyin initials of TEXT on one line, as the reading check compares the\n"
           "first two characters of a line with the child's: one upper-case letter per common\n"
           "Chinese character, '?' for other Chinese characters and symbols the check cannot\n"
           "judge (a line starting with one lets any reading pass), other single-byte\n"
           "characters as they are.\n";
}

int PinyinVerb::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ArgList a;
    if (int stop = ReadArgs(a, args, {}, out, err); stop != kGoOn) return stop;
    // ReadArgs accepts a single positional, so a text with spaces has to be quoted in the shell;
    // unquoted words count as several and bring up the usage.
    out << HZ2PY::Unicode2PY(a.Positionals()[0]) << "\n";
    return kOk;
}

}  // namespace wl
