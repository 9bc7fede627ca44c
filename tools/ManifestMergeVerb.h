#pragma once
#include "tools/Verb.h"

namespace wl {

// manifest merge DATA_DIR: the app's merge of Wordlark_bk.xml into Wordlark.xml.
class ManifestMergeVerb : public Verb {
public:
    std::string Name() const override { return "manifest merge"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};

}  // namespace wl
