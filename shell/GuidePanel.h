#pragma once
#include "platform/engine/core/Component.h"

namespace wl {

// The one-time finger-gesture guide: hides itself `time` seconds after it first shows.
class GuidePanel : public Component {
    WL_COMPONENT(GuidePanel, Component)
public:
    float time = 3;

    void Start() override;
    void Hide();

    static void Register(class Registry& r);
};

}  // namespace wl
