/*
 * Sorts command-line words, in one pass from left to right, into help, flags, options with a value
 * and positionals. An error ends the pass, and what was read before it stays stored.
 */
#include "app/ArgList.h"

#include <algorithm>

namespace wl {

namespace {
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

bool ArgList::Parse(const std::vector<std::string>& words,
                    const std::vector<std::string>& valueOptions, std::string& error,
                    const std::vector<std::string>& flags) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--help" || w == "-h") {
            help_ = true;
            continue;
        }
        // Only a double dash marks an option, so -x becomes a positional.
        if (w.rfind("--", 0) != 0 || w.size() == 2) {
            positionals_.push_back(w);
            continue;
        }
        const std::string name = w.substr(2);
        if (Contains(flags, name)) {
            flags_.insert(name);
            continue;
        }
        if (!Contains(valueOptions, name)) {
            error = "unknown option " + w;
            return false;
        }
        if (i + 1 >= words.size()) {
            error = "option " + w + " needs a value";
            return false;
        }
        // The next word is taken as it stands, even when it starts with "--", and ++i keeps the
        // loop from reading it again. A repeated option keeps its last value.
        options_[name] = words[++i];
    }
    return true;
}

std::optional<std::string> ArgList::Option(const std::string& name) const {
    auto it = options_.find(name);
    if (it == options_.end()) return std::nullopt;
    return it->second;
}

}  // namespace wl
