/*
 * Shows the consent panel until SHOW_PRIVACY has been set to 0, and reports the choice through
 * ResultAction. Accepting and the skip for earlier consent both go through OnOK, so a subscriber
 * hears true in either case. The two documents are separate views, hidden at start and switched by
 * their own methods.
 */
#include "shell/PrivacyPanel.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "shell/SettingsKeys.h"

namespace wl {

namespace {
void ShowDescription(const Handle<GameObject>& view, bool on) {
    if (GameObject* go = view.Get()) go->SetActive(on);
}
}  // namespace

// ResultAction may be raised from here, so whoever needs the result has to subscribe before Start
// runs.
void PrivacyPanel::Start() {
    ShowDescription(privacyDesc, false);
    ShowDescription(userAgreeDesc, false);
    // Consent given earlier: gone before the first frame is drawn.
    if (SettingsKeys::Read(SettingsKeys::SHOW_PRIVACY) != 1) OnOK();
}

// The setting is written before the event, so a subscriber that reads it already finds 0.
void PrivacyPanel::OnOK() {
    SettingsKeys::Write(SettingsKeys::SHOW_PRIVACY, 0);
    ResultAction.Raise(true);
    gameObject()->SetActive(false);
}

// Nothing is written, so a setting of 1 stays 1 and the next Start asks again.
void PrivacyPanel::OnCancel() {
    ResultAction.Raise(false);
    if (Services::device) Services::device->Quit();
}

void PrivacyPanel::OnShowPrivacy() { ShowDescription(privacyDesc, true); }
void PrivacyPanel::OnHidePrivacy() { ShowDescription(privacyDesc, false); }
void PrivacyPanel::OnShowUserAgree() { ShowDescription(userAgreeDesc, true); }
void PrivacyPanel::OnHideUserAgree() { ShowDescription(userAgreeDesc, false); }

void PrivacyPanel::Register(Registry& r) {
    r.Class<PrivacyPanel>()
        .Field("privacyDesc", &PrivacyPanel::privacyDesc)
        .Field("userAgreeDesc", &PrivacyPanel::userAgreeDesc)
        .Op("OnOK", &PrivacyPanel::OnOK)
        .Op("OnCancel", &PrivacyPanel::OnCancel)
        .Op("OnShowPrivacy", &PrivacyPanel::OnShowPrivacy)
        .Op("OnHidePrivacy", &PrivacyPanel::OnHidePrivacy)
        .Op("OnShowUserAgree", &PrivacyPanel::OnShowUserAgree)
        .Op("OnHideUserAgree", &PrivacyPanel::OnHideUserAgree);
}

}  // namespace wl
