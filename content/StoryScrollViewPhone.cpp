#include "content/StoryScrollViewPhone.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void StoryScrollViewPhone::Register(Registry& r) {
    r.Class<StoryScrollViewPhone>()
        .Field<std::string>("cellTemplate", &StoryScrollViewPhone::cellTemplate)
        .Field<float>("speed", &StoryScrollViewPhone::speed)
        .Field("padY", &StoryScrollViewPhone::padY);
}

}  // namespace wl
