#pragma once

namespace wl {

class Registry;

// Registers every world component class with the registry.
class WorldClasses {
public:
    static void Register(Registry& r);
};

}  // namespace wl
