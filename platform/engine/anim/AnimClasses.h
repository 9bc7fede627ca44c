#pragma once

namespace wl {

class Registry;

// Registers every animation component class with the registry.
class AnimClasses {
public:
    static void Register(Registry& r);
};

}  // namespace wl
