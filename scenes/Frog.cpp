/*
 * Lets one tap on whatever is hit continue the story, and lights the rocket on request.
 * SetTouchEnable arms the tap, which Update answers and disarms. ShowRocketTail spawns the flame
 * and starts the grading blend, which OnDestroy stops and returns to 0.
 */
#include "scenes/Frog.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Tween.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/world/ColorGrading.h"
#include "scenes/StoryEffects.h"
#include "scenes/StoryInput.h"

namespace wl {

void Frog::Start() {
    animator = StoryInput::FirstAnimator(gameObject());
    colorGrading = StoryEffects::MainGrading();
    bTouchEnable = false;
}

void Frog::Update() {
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDownNoControls);
    if (!hit) return;
    StoryInput::PlaySound(hit);
    StoryInput::SetNext(animator.Get(), true);
    bTouchEnable = false;
}

void Frog::OnDestroy() {
    // Killed first so that no later step overwrites the zero.
    if (blend_) blend_->Kill();
    if (ColorGrading* g = colorGrading.Get()) g->blend = 0;
}

void Frog::SetTouchEnable() { bTouchEnable = true; }

void Frog::ShowRocketTail() {
    Log::Info("Frog::ShowRocketTail");
    // The flag, not the handle, marks the search as done, so a bone that was not found is not
    // searched for again.
    if (!searched_) {
        searched_ = true;
        rocketNode = StoryEffects::FindModelObject(*this, kRocketBone);
    }
    // A failed spawn is just logged; the blend below starts either way.
    if (!StoryEffects::Spawn(kRocketTail, rocketNode.Get()))
        Log::Info("Frog::ShowRocketTail(obl == null)");
    // A repeated call would otherwise leave two tweens writing one blend.
    if (blend_) blend_->Kill();
    blend_ = StoryEffects::BlendTo(colorGrading.Get(), 1, kBlendTime);
}

void Frog::Test() { Log::Info("Frog::Test"); }

void Frog::Register(Registry& r) {
    r.Class<Frog>()
        .Op("SetTouchEnable", &Frog::SetTouchEnable)
        .Op("ShowRocketTail", &Frog::ShowRocketTail)
        .Op("Test", &Frog::Test);
}

}  // namespace wl
