#pragma once
#include "tools/Verb.h"

namespace wl {

// bundle pack SRC_DIR OUT_FILE: checks a bundle's source folder as validate does and, only
// when nothing is wrong, writes the zip file atomically.
class BundlePackVerb : public Verb {
public:
    std::string Name() const override { return "bundle pack"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
