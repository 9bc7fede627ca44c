#pragma once

namespace wl {

class Registry;

// Registers the small visual-effect components story models attach to their objects.
struct SceneEffects {
    static void Register(Registry& r);
};

}  // namespace wl
