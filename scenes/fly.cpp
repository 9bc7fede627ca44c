/*
 * Subtracts the scaled forward vector from the position in each Update, so turning the object
 * bends its path.
 */
#include "scenes/fly.h"

#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"

namespace wl {

void fly::Update() {
    Transform* t = transform();
    t->set_position(t->position() - t->forward() * kStep);
}

void fly::Register(Registry& r) { r.Class<fly>(); }

}  // namespace wl
