#pragma once
#include "tools/Verb.h"

namespace wl {

// pinyin TEXT: the pinyin initials the reading check compares a line's start by.
class PinyinVerb : public Verb {
public:
    std::string Name() const override { return "pinyin"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
