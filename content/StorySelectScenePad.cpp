#include "content/StorySelectScenePad.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void StorySelectScenePad::Register(Registry& r) {
    auto b = r.Class<StorySelectScenePad>();
    // The field names this layout's carousel; the shared code sees any carousel.
    b.Field<Handle<StoryScrollView>>("storyScrollView", &StorySelectScene::storyScrollView);
    RegisterShared(b);
}

}  // namespace wl
