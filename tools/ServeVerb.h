#pragma once
#include "tools/Verb.h"

namespace wl {

// serve DIR [--port N] [--prefix /magic/]: the app's embedded content server, standalone.
class ServeVerb : public Verb {
public:
    std::string Name() const override { return "serve"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
