/*
 * Show fills the labels that exist, activates the object and schedules Hide by its registered
 * name; Hide deactivates it and then notifies onHideMethod.
 */
#include "shell/Hint.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Registry.h"

namespace wl {

namespace {
constexpr float kShowSeconds = 2;
}

// Going through Hide means that onHideMethod, if already set, runs at start too.
void Hint::Start() { Hide(); }

void Hint::Show(const std::string& word, const std::string& text) {
    Log::Info("Hint:Show({0} / {1})", word, text);
    if (Text* w = wordLabel.Get()) w->text = word;
    if (Text* i = infoLabel.Get()) i->text = text;
    gameObject()->SetActive(true);
    Invoke("Hide", kShowSeconds);
}

void Hint::Hide() {
    gameObject()->SetActive(false);
    if (onHideMethod) onHideMethod();
}

void Hint::Register(Registry& r) {
    r.Class<Hint>()
        .Field("wordLabel", &Hint::wordLabel)
        .Field("infoLabel", &Hint::infoLabel)
        .Op("Hide", &Hint::Hide);
}

}  // namespace wl
