/*
 * Lets the user switch language and recognition mode and open two documents, and lets other
 * components follow the panel's visibility. The labels are computed from Global when they are
 * needed, so a change there must be followed by setting the text again. OnEnable and OnDisable
 * feed RaiseShown, which calls the hooks registered through HookShown.
 */
#include "shell/SettingPanel.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Registry.h"
#include "shell/Global.h"

namespace wl {

namespace {
void ShowDocument(const Handle<GameObject>& view, bool on) {
    if (GameObject* go = view.Get()) go->SetActive(on);
}
}  // namespace

std::string SettingPanel::LanguageLabel() {
    return Global::language == Language::CN ? "中文（Chinese）" : "英文（English）";
}

std::string SettingPanel::RecognitionLabel() {
    return Global::bOCRValid ? "手写文字（Handwritten Letters）" : "字母玩具 (Letters Toy)";
}

void SettingPanel::Start() {
    ShowDocument(privacyPolicyPanel, false);
    ShowDocument(userAgreementPanel, false);
    ShowLabels();
}

void SettingPanel::OnEnable() { RaiseShown(true); }
void SettingPanel::OnDisable() { RaiseShown(false); }

void SettingPanel::ShowLabels() {
    if (Text* t = languageText.Get()) t->text = LanguageLabel();
    if (Text* t = recognationText.Get()) t->text = RecognitionLabel();
}

// Any value other than CN turns into CN, matching LanguageLabel, which shows such a value as
// English.
void SettingPanel::ChangeLanguage() {
    Global::language = Global::language == Language::CN ? Language::EN : Language::CN;
    if (Text* t = languageText.Get()) t->text = LanguageLabel();
    Global::SaveConfig();
}

void SettingPanel::ChangeRecognationMode() {
    Global::bOCRValid = !Global::bOCRValid;
    if (Text* t = recognationText.Get()) t->text = RecognitionLabel();
}

void SettingPanel::ShowPrivacyPolicy() { ShowDocument(privacyPolicyPanel, true); }
void SettingPanel::ShowUserAgreement() { ShowDocument(userAgreementPanel, true); }

// Ids start at 1 and count up without reuse, so an old id cannot hit a later hook.
int SettingPanel::HookShown(Component* owner, std::function<void(bool)> fn) {
    int id = nextHookId_++;
    hooks_.push_back({id, owner, std::move(fn)});
    return id;
}

// An unknown id, or one already removed, changes nothing.
void SettingPanel::Unhook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

// The loop runs over a copy: a hook added meanwhile waits for the next call, and one removed
// meanwhile still gets this one.
void SettingPanel::RaiseShown(bool shown) {
    auto hooks = hooks_;  // a hook may unhook while it runs
    for (auto& h : hooks) {
        // The handle gives null once the owner is gone; its hook is then skipped but stays in the
        // list until Unhook.
        Component* owner = h.owner.Get();
        if (owner && owner->isActiveAndEnabled()) h.fn(shown);
    }
}

void SettingPanel::Register(Registry& r) {
    r.Class<SettingPanel>()
        .Field("languageText", &SettingPanel::languageText)
        .Field("recognationText", &SettingPanel::recognationText)
        .Field("privacyPolicyPanel", &SettingPanel::privacyPolicyPanel)
        .Field("userAgreementPanel", &SettingPanel::userAgreementPanel)
        .Op("ChangeLanguage", &SettingPanel::ChangeLanguage)
        .Op("ChangeRecognationMode", &SettingPanel::ChangeRecognationMode)
        .Op("ShowPrivacyPolicy", &SettingPanel::ShowPrivacyPolicy)
        .Op("ShowUserAgreement", &SettingPanel::ShowUserAgreement);
}

}  // namespace wl
