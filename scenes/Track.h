#pragma once
#include <string>

#include "scenes/LetterStepScript.h"

namespace wl {

// The track story (word "TR"): tap the ramp (0), tap the bike (1), the letters T and R in any
// order (2); taps count on touch-down, a tap step wants a collider whose name contains its
// target. The telescope overlay is shown and hidden by the animation.
class Track : public LetterStepScript {
    WL_COMPONENT(Track, LetterStepScript)
public:
    static constexpr const char* kWord = "TR";

    Handle<GameObject> canvasTelescope;

    void Start() override;
    void Update() override;

    void Touch(int index);
    void ShowTelescope();
    void HideTelescope();

    static void Register(Registry& r);
};

}  // namespace wl
