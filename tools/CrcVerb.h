#pragma once
#include "tools/Verb.h"

namespace wl {

// crc FILE: the story-file checksum in unsigned decimal.
class CrcVerb : public Verb {
public:
    std::string Name() const override { return "crc"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
