/*
 * Forwards each request to a hook that the dialogue installs, and answers null when the hook or
 * its argument is missing.
 */
#include "scenes/StoryDialogue.h"

#include "platform/engine/core/Component.h"

namespace wl {

StoryDialogue::Hooks& StoryDialogue::hooks() {
    // Built on the first call, so hooks can be installed whatever the start-up order.
    static Hooks h;
    return h;
}

Component* StoryDialogue::Find(GameObject* go, bool below) {
    return go && hooks().find ? hooks().find(go, below) : nullptr;
}

bool* StoryDialogue::Scale(Component* dialogue) {
    return dialogue && hooks().scale ? hooks().scale(*dialogue) : nullptr;
}

Event<>* StoryDialogue::RoleLineStarted(Component* dialogue) {
    return dialogue && hooks().roleLine ? hooks().roleLine(*dialogue) : nullptr;
}

}  // namespace wl
