#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace wl {

// The settings overlay of story selection: interface language, recognition mode and the two
// documents. Keeps no state of its own: the values are Global::language and
// Global::bOCRValid.
class SettingPanel : public Component {
    WL_COMPONENT(SettingPanel, Component)
public:
    Handle<Text> languageText;
    Handle<Text> recognationText;
    Handle<GameObject> privacyPolicyPanel;
    Handle<GameObject> userAgreementPanel;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeLanguage();
    void ChangeRecognationMode();
    void ShowPrivacyPolicy();
    void ShowUserAgreement();

    static std::string LanguageLabel();
    static std::string RecognitionLabel();

    // Calls fn(true) when the panel is shown and fn(false) when it is hidden, only while
    // owner lives and is active and enabled: a hook never reaches a freed owner. Story
    // selection can mute its preview with it. Returns an id for Unhook.
    int HookShown(Component* owner, std::function<void(bool shown)> fn);
    void Unhook(int id);

    static void Register(class Registry& r);

private:
    struct Hook {
        int id;
        Handle<Component> owner;
        std::function<void(bool)> fn;
    };
    void RaiseShown(bool shown);
    void ShowLabels();
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
};

}  // namespace wl
