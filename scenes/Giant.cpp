#include "scenes/Giant.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"
#include "scenes/LetterMarks.h"
#include "scenes/StoryHint.h"
#include "scenes/StoryInput.h"

namespace wl {

void Giant::Start() {
    LetterStepScript::Start();
    UpperCaseWord();
}

void Giant::Update() {
    if (!bTouchEnable) return;
    Vector2 point;
    if (!StoryInput::Tap(StoryInput::Variant::TouchDownNoControls, point)) return;
    if (GameObject* hit = StoryInput::Hit(point)) LetterHit(hit);
}

void Giant::TouchLetters() {
    Log::Info("[Giant] TouchLetters");
    LetterMarks::Clear(bCheckLetters);
    SetNext(false);
    bTouchEnable = true;
    StoryHint::Show(canvasTouchGesture);
}

void Giant::Register(Registry& r) { r.Class<Giant>().Op("TouchLetters", &Giant::TouchLetters); }

}  // namespace wl
