/*
 * Darkens the scene for a night story and restores it at the end. Start hides the scene's lights
 * and begins the grading blend, Touch arms a step that Update resolves, and OpenNightlight swaps
 * the spot light for the point light. The scene lights and the grading are not the story's own, so
 * OnDestroy has to put them back.
 */
#include "scenes/Cradle.h"

#include "platform/engine/anim/Tween.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/world/ColorGrading.h"
#include "platform/engine/world/Light.h"
#include "scenes/StoryEffects.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"
#include "shell/Visibility.h"

namespace wl {

void Cradle::Start() {
    LetterStepScript::Start();
    letters = kWord;
    // Sized from the word just set, so CRADLE gets six marks, all false.
    bCheckLetters.assign(letters.size(), false);
    // The handle is kept because OnDestroy shows the same object again.
    if (Scene* scene = gameObject()->scene()) sceneLights = scene->Find(kSceneLights);
    Visibility::Set(sceneLights, false);
    colorGrading = StoryEffects::MainGrading();
    blend_ = StoryEffects::BlendTo(colorGrading.Get(), 1, kBlendTime);
    if (Light* spot = spotLight.Get()) spot->intensity = kSpotOn;
    Visibility::Set(pointLight, false);
}

void Cradle::Update() {
    GameObject* hit = ArmedHit(StoryInput::Variant::Release);
    if (!hit) return;
    if (_mode == 1) {
        // A tap that ContainsStep rejects leaves the spot at 1.3; an accepted one drops it to 0.1.
        if (!ContainsStep(hit, kSearchlight)) return;
        if (Light* spot = spotLight.Get()) spot->intensity = kSpotDimmed;
    } else if (_mode == 0) {
        LetterHit(hit);
    }
}

void Cradle::OnDestroy() {
    // Killed before the blend is zeroed, or a later tween step could raise it again.
    if (blend_) blend_->Kill();
    if (ColorGrading* g = colorGrading.Get()) g->blend = 0;
    Visibility::Set(sceneLights, true);
}

void Cradle::Touch(int mode) {
    SetNext(false);
    _mode = mode;
    switch (mode) {
        case 0:
            ArmLetters(kWord);
            StoryHint::SetLabel(gestureLable, "点击字母");
            break;
        case 1:
            StoryHint::SetLabel(gestureLable, "点击探照灯");
            break;
        default:
            return;
    }
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Cradle::OpenNightlight() {
    Visibility::Set(spotLight, false);
    Visibility::Set(pointLight, true);
}

void Cradle::Register(Registry& r) {
    r.Class<Cradle>()
        .Field("spotLight", &Cradle::spotLight)
        .Field("pointLight", &Cradle::pointLight)
        .Op("Touch", &Cradle::Touch)
        .Op("OpenNightlight", &Cradle::OpenNightlight);
}

}  // namespace wl
