#pragma once

namespace wl {

class Registry;

// Registers every interface component class with the registry.
class UiClasses {
public:
    static void Register(Registry& r);
};

}  // namespace wl
