/*
 * Collects key names into a number and, when the dialled number matches, slides the phone away.
 * Each key adds the name of its object, so those names have to spell kNumber exactly. The
 * follow-up waits for the slide to end: only then does action run and the parent go inactive.
 */
#include "scenes/Phone.h"

#include "platform/engine/anim/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/ui/Text.h"
#include "scenes/StoryInput.h"

namespace wl {

// A key arrives as its object or as one of its components (the button).
GameObject* Phone::KeyObject(Object* key) {
    if (auto* go = dynamic_cast<GameObject*>(key)) return go;
    if (auto* c = dynamic_cast<Component*>(key)) return c->gameObject();
    return nullptr;
}

void Phone::Start() {
    number = gameObject()->GetComponentInChildren<Text>(true);
    if (Text* t = number.Get()) t->text.clear();
    Show();
}

void Phone::Show() { Slide(kShownX); }

void Phone::OnTouchKey(Object* key) {
    GameObject* go = KeyObject(key);
    if (!go) return;
    if (Text* t = number.Get()) t->text += go->name;
    StoryInput::PlaySound(go);
}

void Phone::OnDial(Object* key) {
    Text* t = number.Get();
    // A wrong number is wiped, so the next try starts from an empty text.
    if (!t || t->text != kNumber) {
        if (t) t->text.clear();
        return;
    }
    StoryInput::PlaySound(KeyObject(key));
    // The tween may outlast this component, so its callback holds a handle and checks it.
    Handle<Phone> self(this);
    auto tween = Slide(kAwayX);
    if (!tween) return;
    tween->OnComplete([self] {
        Phone* p = self.Get();
        if (!p) return;
        // Runs while the parent is still active.
        if (p->action) p->action();
        if (GameObject* parent = p->gameObject()->parent()) parent->SetActive(false);
    });
}

std::shared_ptr<Tween> Phone::Slide(float x) {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return nullptr;
    // The earlier slide is stopped first, or two tweens would move the same position.
    if (slide_) slide_->Kill();
    slide_ = Tweens::AnchorPos(rect, {x, rect->anchoredPosition.y}, kSlideTime);
    return slide_;
}

void Phone::Register(Registry& r) {
    r.Class<Phone>()
        .Field("number", &Phone::number)
        .Op("Show", &Phone::Show)
        .Op("OnTouchKey", &Phone::OnTouchKey)
        .Op("OnDial", &Phone::OnDial);
}

}  // namespace wl
