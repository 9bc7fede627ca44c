#pragma once
#include "scenes/Water.h"

namespace wl {

// The sea's flip-book: the same as Water under its own name, as the content names it.
class SeaSurface : public Water {
    WL_COMPONENT(SeaSurface, Water)
public:
    static void Register(Registry& r);
};

}  // namespace wl
