#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

class RectTransform;

enum class LocalScreenOrientation { Unknown = 0, Portrait = 1, Landscape = 3 };

// Keeps the dialogue text inset from the screen's edges by the screen's orientation and kind.
class DialoguePanel : public Component {
    WL_COMPONENT(DialoguePanel, Component)
public:
    Handle<RectTransform> labelTransform;
    LocalScreenOrientation screenOrientation = LocalScreenOrientation::Unknown;

    void Start() override;
    void Update() override;

    // The label's left and right inset in canvas units.
    static float Inset(bool tablet, LocalScreenOrientation orientation);

    static void Register(class Registry& r);

private:
    void Apply();
    // Measured at the start: the screen ratio of a phone turned to landscape reads as a
    // tablet's, which would leave the phone's landscape inset unused.
    bool tablet_ = false;
};

}  // namespace wl
