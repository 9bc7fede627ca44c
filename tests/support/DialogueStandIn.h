#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "scenes/StoryDialogue.h"

namespace wl::test {

// A story model's dialogue as the scene scripts see it (its scaling switch and role-line
// event), installed into StoryDialogue's hooks for the life of the fixture.
class DialogueStandIn : public Component {
    WL_COMPONENT(DialogueStandIn, Component)
public:
    bool bScale = false;
    Event<> onRoleSpeakStartEvent;

    static void Install() {
        Registry::Instance().Class<DialogueStandIn>();
        auto& h = StoryDialogue::hooks();
        h.find = [](GameObject* go, bool below) -> Component* {
            return below ? go->GetComponentInChildren<DialogueStandIn>(true)
                         : go->GetComponent<DialogueStandIn>();
        };
        h.scale = [](Component& c) { return &static_cast<DialogueStandIn&>(c).bScale; };
        h.roleLine = [](Component& c) {
            return &static_cast<DialogueStandIn&>(c).onRoleSpeakStartEvent;
        };
    }
    static void Uninstall() { StoryDialogue::hooks() = {}; }
};

}  // namespace wl::test
