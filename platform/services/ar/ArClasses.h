#pragma once

namespace wl {

class Registry;

// Registers the AR components (session, plane manager and planes, ray casts, camera driver,
// plane visuals) with the registry, so scenes can name them.
class ArClasses {
public:
    static void Register(Registry& r);
};

}  // namespace wl
