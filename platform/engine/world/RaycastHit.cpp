/*
 * Resolves the stored collider handle on each call, so the answer can turn null during a hit's
 * life.
 */
#include "platform/engine/world/RaycastHit.h"

#include "platform/engine/world/Collider.h"

namespace wl {

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace wl
