#pragma once
#include "tools/Verb.h"

namespace wl {

// bundle validate FILE: every problem a load would meet, and what a story must not lack.
class BundleValidateVerb : public Verb {
public:
    std::string Name() const override { return "bundle validate"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
