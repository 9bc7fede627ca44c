#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wl {

// Command-line words of the app or of one tool verb: positionals, "--name value" options and
// "--name" flags; "--help" and "-h" are always the help flag. A lone "--" is a positional.
class ArgList {
public:
    // valueOptions / flags: the option names (without "--") that take a value / that stand
    // alone. False with a message in error for an unknown option or a missing value.
    bool Parse(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions,
               std::string& error, const std::vector<std::string>& flags = {});

    bool Help() const { return help_; }
    bool Flag(const std::string& name) const { return flags_.count(name) > 0; }
    const std::vector<std::string>& Positionals() const { return positionals_; }
    std::optional<std::string> Option(const std::string& name) const;

private:
    bool help_ = false;
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> options_;
    std::set<std::string> flags_;
};

}  // namespace wl
