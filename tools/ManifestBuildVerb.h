#pragma once
#include "tools/Verb.h"

namespace wl {

// manifest build DIR --base-url URL [--version V] [--out FILE] [--catalogue FILE]
class ManifestBuildVerb : public Verb {
public:
    std::string Name() const override { return "manifest build"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
