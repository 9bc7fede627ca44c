/*
 * Supplies the two answers the shared selection scene asks its layout for: a horizontal colour
 * wipe and the wording of the English exit toast.
 */
#pragma once
#include "content/StorySelectScene.h"
#include "content/StoryScrollViewPad.h"

namespace wl {

class Registry;

// Story selection in the pad layout.
class StorySelectScenePad : public StorySelectScene {
    WL_COMPONENT(StorySelectScenePad, StorySelectScene)
public:
    static void Register(Registry& r);

protected:
    bool Horizontal() const override { return true; }
    const char* ExitToastEnglish() const override { return "Touch again to exit the app!"; }
};

}  // namespace wl
