#pragma once

namespace wl {

class Registry;

// Registers the scene framework and the story scripts that story models carry.
struct StoryScripts {
    static void Register(Registry& r);
};

}  // namespace wl
