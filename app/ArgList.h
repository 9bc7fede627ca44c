#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wl {

// Command-line words of one verb: positionals and "--name value" options; "--help" is a flag.
class ArgList {
public:
    // valueOptions: the option names (without "--") that take a value. False with a message in
    // error for an unknown option or a missing value.
    bool Parse(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions,
               std::string& error);

    bool Help() const { return help_; }
    const std::vector<std::string>& Positionals() const { return positionals_; }
    std::optional<std::string> Option(const std::string& name) const;

private:
    bool help_ = false;
    std::vector<std::string> positionals_;
    std::map<std::string, std::string> options_;
};

}  // namespace wl
