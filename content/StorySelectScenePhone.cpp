#include "content/StorySelectScenePhone.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void StorySelectScenePhone::Register(Registry& r) {
    auto b = r.Class<StorySelectScenePhone>();
    // The field names this layout's carousel; the shared code sees any carousel.
    b.Field<Handle<StoryScrollView>>("storyScrollView", &StorySelectScene::storyScrollView);
    RegisterShared(b);
}

}  // namespace wl
