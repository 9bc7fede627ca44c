/*
 * Passes the registry on to the animation component class, Animator.
 */
#include "platform/engine/anim/AnimClasses.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Registry.h"

namespace wl {

void AnimClasses::Register(Registry& r) { Animator::Register(r); }

}  // namespace wl
