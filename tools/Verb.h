#pragma once
#include <ostream>
#include <string>
#include <vector>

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
};

}  // namespace wl
