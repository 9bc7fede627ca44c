#pragma once
#include <functional>

#include "platform/engine/core/Event.h"

namespace wl {

class Component;
class GameObject;

// What the story scripts use of the model's dialogue script: its switch for two-finger
// scaling of the model and its role-line event. The dialogue installs the hooks when its
// class registers, so the scripts need not know its class.
class StoryDialogue {
public:
    struct Hooks {
        // The dialogue on the object, or with below also under it.
        std::function<Component*(GameObject*, bool below)> find;
        std::function<bool*(Component&)> scale;        // its scaling switch
        std::function<Event<>*(Component&)> roleLine;  // raised when a role line starts
    };
    static Hooks& hooks();

    static Component* Find(GameObject* go, bool below);
    // Null for a missing dialogue.
    static bool* Scale(Component* dialogue);
    static Event<>* RoleLineStarted(Component* dialogue);
};

}  // namespace wl
