#pragma once

namespace wl {

// Registers every component class the scenes, story bundles and scripts may name, and the
// engine systems of the frame loop.
class ClassRegistration {
public:
    static void RegisterAll();
    static void InstallSystems();
};

}  // namespace wl
