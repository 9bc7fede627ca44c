#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Image.h"

namespace wl {

// The scanning line that sweeps down the screen for one second while a picture is recognised.
class ScanEffect : public Component {
    WL_COMPONENT(ScanEffect, Component)
public:
    static constexpr float kSweepSeconds = 1;

    Event<> ScanCompletedMethod;
    Handle<RectTransform> scanLineTransform;
    Handle<Image> scanMaskImage;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnScanning();

    static void Register(class Registry& r);

private:
    void Rest();
    void SetFill(float amount);
};

}  // namespace wl
