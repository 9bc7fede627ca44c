/*
 * Turns day into night after a tap on the sun. TouchSun arms the tap; Update accepts it, releases
 * the animation and calls ShowMoonLight, whose tween raises the grading blend and brings out the
 * halo and stars near its end. Update also keeps the halo light's range in step with the model's
 * size, whether or not a tap is awaited.
 */
#include "scenes/Dinner.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Tween.h"
#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "scenes/StoryEffects.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"
#include "shell/Visibility.h"

namespace wl {

void Dinner::Start() {
    bTouchEnable = false;
    animator = StoryInput::FirstAnimator(gameObject());
    colorGrading = StoryEffects::MainGrading();
    gestureLable = StoryHint::Prepare(canvasTouchGesture);
    ShowNight(false);
    // The light's own range replaces the field's value as the base for Update. With no light
    // found, the field's value stays.
    if (Light* light = HaloLight()) haloLightRange = light->range;
}

void Dinner::Update() {
    // A light's range is not scaled with its object: it follows the size the model is shown
    // at. Placed at the top of the scene, the model's own scale is that size.
    if (Light* light = HaloLight()) {
        const Transform* t = transform();
        const Transform* sized = t->parent() ? t->parent() : t;
        // Multiplies the stored base, not the current range, so the scale does not compound from
        // one update to the next. A base of 0.4 at scale 0.5 gives 0.2 each time.
        light->range = haloLightRange * sized->localScale.x;
    }
    if (!bTouchEnable) return;
    GameObject* hit = StoryInput::TapHit(StoryInput::Variant::TouchDownNoControls);
    if (!hit || !StoryInput::Matches(StoryInput::Match::Exact, hit->name, kSunCollider)) return;
    StoryInput::PlaySound(hit);
    StoryInput::SetNext(animator.Get(), true);
    if (!particleTemplate.empty()) StoryEffects::Spawn(particleTemplate, hit);
    StoryHint::Hide(canvasTouchGesture);
    // Without this, another tap on the sun would restart the blend from 0.
    bTouchEnable = false;
    ShowMoonLight();
}

void Dinner::OnDestroy() {
    // A tween left running could write the blend again after the reset below.
    if (moonLight_) moonLight_->Kill();
    bTouchEnable = false;
    if (ColorGrading* g = colorGrading.Get()) g->blend = 0;
    StoryHint::Hide(canvasTouchGesture);
    ShowNight(false);
}

void Dinner::TouchSun() {
    Log::Info("[Dinner] TouchSun");
    StoryInput::SetNext(animator.Get(), false);
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Dinner::ShowMoonLight() {
    Log::Info("[Dinner] ShowMoonLight");
    // This is also a registered operation, so it may be called during a blend; two tweens must not
    // write the same value.
    if (moonLight_) moonLight_->Kill();
    // The callback holds a handle instead of a raw pointer and resolves it at each step, so it can
    // return early once the component is gone.
    Handle<Dinner> self(this);
    moonLight_ = Tweens::Value(this, 0, 1, kMoonLightTime, [self](float v) {
                     Dinner* d = self.Get();
                     if (!d) return;
                     if (ColorGrading* g = d->colorGrading.Get()) g->blend = v;
                     // With linear easing over 2 seconds, 0.9 is reached after about 1.8 seconds.
                     // Later steps repeat the same request.
                     if (v >= kHaloAt) d->ShowNight(true);
                 })->SetEase(Ease::Linear);
}

Light* Dinner::HaloLight() const {
    GameObject* go = halo.Get();
    return go ? go->GetComponentInChildren<Light>(true) : nullptr;
}

void Dinner::ShowNight(bool shown) {
    Visibility::Set(halo, shown);
    Visibility::Set(stars, shown);
}

void Dinner::Register(Registry& r) {
    r.Class<Dinner>()
        .Field("canvasTouchGesture", &Dinner::canvasTouchGesture)
        .Field("halo", &Dinner::halo)
        .Field("stars", &Dinner::stars)
        .Field("haloLightRange", &Dinner::haloLightRange)
        .Field("particleTemplate", &Dinner::particleTemplate)
        .Op("TouchSun", &Dinner::TouchSun)
        .Op("ShowMoonLight", &Dinner::ShowMoonLight);
}

}  // namespace wl
