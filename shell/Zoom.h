#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace wl {

// Cross-fades the zoom-in gesture picture into the zoom-out one around time / 2, once.
class Zoom : public Component {
    WL_COMPONENT(Zoom, Component)
public:
    float time = 3;
    Handle<Image> zoomIn;
    Handle<Image> zoomOut;

    void Start() override;

    static void Register(class Registry& r);
};

}  // namespace wl
