/*
 * Hands one Registry to the static Register of each effect component in turn; a new effect needs
 * its include and its call added here.
 */
#include "scenes/SceneEffects.h"

#include "scenes/DepthMask.h"
#include "scenes/PicAnimator.h"
#include "scenes/SeaSurface.h"
#include "scenes/Shadow.h"
#include "scenes/TimerDestroy.h"
#include "scenes/VideoImageCtrl.h"
#include "scenes/Water.h"
#include "scenes/fly.h"

namespace wl {

void SceneEffects::Register(Registry& r) {
    DepthMask::Register(r);
    Shadow::Register(r);
    TimerDestroy::Register(r);
    PicAnimator::Register(r);
    VideoImageCtrl::Register(r);
    fly::Register(r);
    Water::Register(r);
    SeaSurface::Register(r);
}

}  // namespace wl
