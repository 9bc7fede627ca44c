/*
 * Registers the pad scene's class, which adds no fields.
 */
#include "content/StorySelectScenePad.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void StorySelectScenePad::Register(Registry& r) {
    r.Class<StorySelectScenePad>();
}

}  // namespace wl
