/*
 * Switches hint overlays on and off and sets their label text; a handle that yields no object is
 * passed over.
 */
#include "scenes/StoryHint.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace wl {

Text* StoryHint::Prepare(const Handle<GameObject>& hint) {
    GameObject* go = hint.Get();
    if (!go) return nullptr;
    go->SetActive(false);
    // The true is needed because the overlay was just deactivated, and the label must be found
    // among inactive objects.
    return go->GetComponentInChildren<Text>(true);
}

void StoryHint::Show(const Handle<GameObject>& hint) {
    if (GameObject* go = hint.Get()) go->SetActive(true);
}

void StoryHint::Hide(const Handle<GameObject>& hint) {
    if (GameObject* go = hint.Get()) go->SetActive(false);
}

void StoryHint::SetLabel(const Handle<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

}  // namespace wl
