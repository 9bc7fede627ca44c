#pragma once
#include <string>
#include <vector>

namespace wl {

class GameObject;

// Animation events call operations by name on the components of their animator's object. In
// a bundle each one must find a receiver there that takes its argument, checked on the built
// tree before the bundle loads; the animator only reports a missing one once it plays.
class BundleEventCheck {
public:
    // Adds a problem for every event of every clip of every animator below root (root too)
    // that no component of the animator's object receives.
    static void Check(const GameObject& root, std::vector<std::string>& problems);
};

}  // namespace wl
