#pragma once

namespace wl {

// Registers every component class the scenes, story bundles and scripts may name.
class ClassRegistration {
public:
    static void RegisterAll();
};

}  // namespace wl
