/*
 * Fades the main colour grading to a blend of 1 and keeps the tween so that teardown can stop it.
 */
#include "scenes/JingYeSi.h"

#include "platform/engine/anim/Tween.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/world/ColorGrading.h"
#include "scenes/StoryEffects.h"

namespace wl {

void JingYeSi::Start() {
    colorGrading = StoryEffects::MainGrading();
    blend_ = StoryEffects::BlendTo(colorGrading.Get(), 1, kBlendTime);
}

void JingYeSi::OnDestroy() {
    // The tween goes first, or it could write blend again after the reset to 0.
    if (blend_) blend_->Kill();
    if (ColorGrading* g = colorGrading.Get()) g->blend = 0;
}

void JingYeSi::Register(Registry& r) { r.Class<JingYeSi>(); }

}  // namespace wl
