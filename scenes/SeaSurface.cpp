/*
 * Registers SeaSurface as a class of its own, adding no fields or operations.
 */
#include "scenes/SeaSurface.h"

#include "platform/engine/core/Registry.h"

namespace wl {

void SeaSurface::Register(Registry& r) { r.Class<SeaSurface>(); }

}  // namespace wl
