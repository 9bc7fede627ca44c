/*
 * Completes the shared selection scene for the phone: the button colour does not wipe
 * horizontally, and the English exit toast has its own wording.
 */
#pragma once
#include "content/StorySelectScene.h"
#include "content/StoryScrollViewPhone.h"

namespace wl {

class Registry;

// Story selection in the phone layout.
class StorySelectScenePhone : public StorySelectScene {
    WL_COMPONENT(StorySelectScenePhone, StorySelectScene)
public:
    static void Register(Registry& r);

protected:
    bool Horizontal() const override { return false; }
    const char* ExitToastEnglish() const override { return "Touch again to quit！"; }
};

}  // namespace wl
