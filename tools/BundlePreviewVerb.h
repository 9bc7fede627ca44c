#pragma once
#include "tools/Verb.h"

namespace wl {

// bundle preview FILE [--screenshot OUT.png] [--camera-orbit DEG]: the bundle's model in a
// window with an orbit camera, or one picture of it headless.
class BundlePreviewVerb : public Verb {
public:
    std::string Name() const override { return "bundle preview"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
