/*
 * Registers the phone scene's class, which adds no fields.
 */
#include "content/StorySelectScenePhone.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void StorySelectScenePhone::Register(Registry& r) {
    r.Class<StorySelectScenePhone>();
}

}  // namespace wl
