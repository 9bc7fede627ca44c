#pragma once
#include "tools/Verb.h"

namespace wl {

class GameObject;

// bundle inspect FILE: what a bundle holds, for a story's author: its assets, each model's
// objects and their components, animator states with their clips and events, and the media
// entries with their sizes.
class BundleContentsVerb : public Verb {
public:
    std::string Name() const override { return "bundle inspect"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;

private:
    static void PrintTree(std::ostream& out, const GameObject& go, int depth);
};

}  // namespace wl
