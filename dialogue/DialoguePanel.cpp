/*
 * Sets the label's left and right offsets from the shape of the screen. Update compares width with
 * height each time, and the label changes when the result differs from the stored orientation.
 */
#include "dialogue/DialoguePanel.h"

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Registry.h"
#include "platform/engine/core/Screen.h"
#include "shell/Global.h"

namespace wl {

float DialoguePanel::Inset(bool tablet, LocalScreenOrientation orientation) {
    const bool portrait = orientation == LocalScreenOrientation::Portrait;
    if (tablet) return portrait ? 200.f : 400.f;
    return portrait ? 60.f : 600.f;
}

void DialoguePanel::Start() {
    tablet_ = Global::isDeviceTablet();
    Apply();
}
void DialoguePanel::Update() { Apply(); }

void DialoguePanel::Apply() {
    // A square screen counts as landscape, since the comparison is strict.
    const auto now = Screen::width() < Screen::height() ? LocalScreenOrientation::Portrait
                                                        : LocalScreenOrientation::Landscape;
    // A stored Unknown equals neither result, so the next Apply goes on to the label.
    if (now == screenOrientation) return;
    screenOrientation = now;
    RectTransform* label = labelTransform.Get();
    if (!label) return;
    const float m = Inset(tablet_, now);
    label->set_offsetMin({m, label->offsetMin().y});
    // The right inset is negative: a phone in portrait gets 60 and -60.
    label->set_offsetMax({-m, label->offsetMax().y});
}

void DialoguePanel::Register(Registry& r) {
    r.Class<DialoguePanel>()
        .Field("labelTransform", &DialoguePanel::labelTransform)
        .Field("screenOrientation", &DialoguePanel::screenOrientation);
}

}  // namespace wl
