/*
 * Registers the phone strip's class with padY, the gap between its cells.
 */
#include "content/StoryScrollViewPhone.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void StoryScrollViewPhone::Register(Registry& r) {
    r.Class<StoryScrollViewPhone>()
        .Field("padY", &StoryScrollViewPhone::padY);
}

}  // namespace wl
