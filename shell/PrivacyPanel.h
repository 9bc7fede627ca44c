#pragma once
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace wl {

// The privacy consent of a new installation: accepting is remembered, declining quits.
class PrivacyPanel : public Component {
    WL_COMPONENT(PrivacyPanel, Component)
public:
    Handle<GameObject> privacyDesc;
    Handle<GameObject> userAgreeDesc;
    // true = accepted, false = declined; raised only when subscribed.
    Event<bool> ResultAction;

    void Start() override;

    void OnOK();
    void OnCancel();
    void OnShowPrivacy();
    void OnHidePrivacy();
    void OnShowUserAgree();
    void OnHideUserAgree();

    static void Register(class Registry& r);
};

}  // namespace wl
