#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "app/ArgList.h"

namespace wl {

// One command of wordlark-content. Exit status: 0 done, 1 failed, 2 bad input.
class Verb {
public:
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadInput = 2;

    virtual ~Verb() = default;
    // The words that select it, e.g. "manifest build".
    virtual std::string Name() const = 0;
    virtual std::string Usage() const = 0;
    virtual int Run(const std::vector<std::string>& args, std::ostream& out,
                    std::ostream& err) = 0;

protected:
    static constexpr int kGoOn = -1;
    // Reads the arguments every verb takes the same way: an exit status when the verb is done
    // (help shown, or bad input with the usage), else kGoOn with exactly one positional.
    int ReadArgs(ArgList& a, const std::vector<std::string>& args,
                 const std::vector<std::string>& valueOptions, std::ostream& out,
                 std::ostream& err) const {
        std::string why;
        if (!a.Parse(args, valueOptions, why)) {
            err << why << "\n" << Usage();
            return kBadInput;
        }
        if (a.Help()) {
            out << Usage();
            return kOk;
        }
        if (a.Positionals().size() != 1) {
            err << Usage();
            return kBadInput;
        }
        return kGoOn;
    }
};

}  // namespace wl
