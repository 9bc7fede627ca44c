/*
 * Opens the settings panel from its prefab, taps its controls and compares the labels with the
 * values in Global and the store. The panel takes its values from Global when it opens, so tests
 * that need other values set them before calling Open. The language is written to the store on
 * each switch, whereas the recognition mode lives only in Global. The last test covers the hooks
 * that report the panel being shown or closed, and their tie to an owner component.
 */
#include "shell/SettingPanel.h"

#include <vector>

#include "shell/Global.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

constexpr const char* kSettingPanel = "Canvas/SettingPanel";

// Stands for the selection scene that hooks the panel.
class HookOwner : public Component {
    // Needs no behaviour of its own: the hook test uses only the active state and the lifetime of
    // the object that carries it.
    WL_COMPONENT(HookOwner, Component)
};

class SettingPanelTest : public PanelSceneTest {
protected:
    // The prefab in a selection-like scene, opened as the menu button opens it.
    void Open() {
        // Each call loads the scene again and replaces panel, so a test may call Open repeatedly,
        // for instance once per case or after a simulated restart.
        LoadWithPrefab("Panels/SettingPanel");
        EXPECT_FALSE(Active(kSettingPanel)) << "closed until the menu opens it";
        panel = Find(kSettingPanel)->GetComponent<SettingPanel>();
        ASSERT_NE(panel, nullptr);
        Find(kSettingPanel)->SetActive(true);
        Frames(1);
    }
    std::string Label(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
    std::string LanguageShown() {
        return Label(kSettingPanel + std::string("/Dialog/ChangeLanguage/languageText"));
    }
    std::string Mode() {
        return Label(kSettingPanel + std::string("/Dialog/ChangeRecognationMode/recognationText"));
    }
    // Set by Open and owned by the loaded scene; it must not be used after that scene has gone.
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, StartShowsTheCurrentValuesWithDocumentsClosed) {
    struct Case {
        Language language;
        bool ocr;
        const char* languageLabel;
        const char* modeLabel;
    } cases[] = {{Language::CN, false, "中文（Chinese）", "字母玩具 (Letters Toy)"},
                 {Language::EN, true, "英文（English）", "手写文字（Handwritten Letters）"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageLabel);
        // Both values are set before Open, since the labels are filled from them as the panel
        // starts.
        Global::language = c.language;
        Global::bOCRValid = c.ocr;
        Open();
        EXPECT_EQ(Errors(), 0);
        EXPECT_EQ(LanguageShown(), c.languageLabel);
        EXPECT_EQ(Mode(), c.modeLabel);
        EXPECT_FALSE(Active(kSettingPanel + std::string("/privacyPolicyPanel")));
        EXPECT_FALSE(Active(kSettingPanel + std::string("/userAgreementPanel")));
    }
}

TEST_F(SettingPanelTest, LanguageSwitchIsStoredAtOnce) {
    Open();
    Tap("ChangeLanguage");
    EXPECT_EQ(Global::language, Language::EN);
    EXPECT_EQ(LanguageShown(), "英文（English）");
    // The fallback -5 is no language value, so a missing key fails the check. With a fallback of
    // 0, the later check for CN would pass even if nothing had been stored.
    EXPECT_EQ(store->GetInt("LANGUAGE_KEY", -5), 1);
    Tap("ChangeLanguage");
    EXPECT_EQ(Global::language, Language::CN);
    EXPECT_EQ(LanguageShown(), "中文（Chinese）");
    EXPECT_EQ(store->GetInt("LANGUAGE_KEY", -5), 0);
}

TEST_F(SettingPanelTest, RecognitionModeIsNotStored) {
    Open();
    Tap("ChangeRecognationMode");
    EXPECT_TRUE(Global::bOCRValid);
    EXPECT_EQ(Mode(), "手写文字（Handwritten Letters）");
    // Gives the restart below something that must survive: one tap takes the language from CN to
    // EN and stores it.
    Tap("ChangeLanguage");

    // A new process: the language survives, the mode does not.
    Global::ResetToDefaults();
    // Must follow the reset, which would otherwise wipe the language just read from the store.
    Global::LoadConfig();
    Open();
    EXPECT_EQ(Mode(), "字母玩具 (Letters Toy)");
    EXPECT_EQ(LanguageShown(), "英文（English）");
}

TEST_F(SettingPanelTest, DocumentsOpenFromThePanelAndCloseFromTheirView) {
    struct Case {
        const char* op;
        const char* view;
    } cases[] = {{"ShowPrivacyPolicy", "privacyPolicyPanel"},
                 {"ShowUserAgreement", "userAgreementPanel"}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // The document views sit beside Dialog under the panel, while the buttons that open them
        // are inside Dialog.
        std::string view = kSettingPanel + std::string("/") + c.view;
        Tap(kSettingPanel + std::string("/Dialog/") + c.op);
        EXPECT_TRUE(Active(view));
        Tap(view + "/Close");
        EXPECT_FALSE(Active(view));
        EXPECT_TRUE(Active(kSettingPanel));
    }
}

TEST_F(SettingPanelTest, ReopeningKeepsAnOpenDocument) {
    Open();
    Tap(kSettingPanel + std::string("/Dialog/ShowPrivacyPolicy"));
    Find(kSettingPanel)->SetActive(false);
    Frames(1);
    Find(kSettingPanel)->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Active(kSettingPanel + std::string("/privacyPolicyPanel")));
}

TEST_F(SettingPanelTest, ShownHookFollowsOpenAndCloseWhileItsOwnerLives) {
    Open();
    GameObject* owner = Engine::Instance().scene()->AddRoot(std::make_unique<GameObject>("Owner"));
    Component* ownerComponent = owner->AddComponent<HookOwner>();
    std::vector<bool> heard, unhooked;
    panel->HookShown(ownerComponent, [&](bool shown) { heard.push_back(shown); });
    int id = panel->HookShown(ownerComponent, [&](bool shown) { unhooked.push_back(shown); });
    // Both hooks share one owner, so this shows that unhooking goes by id and leaves the other
    // hook in place.
    panel->Unhook(id);

    Find(kSettingPanel)->SetActive(false);
    Find(kSettingPanel)->SetActive(true);
    // No frame has run since the two SetActive calls, so the hook must be called from within them,
    // with false for closing and true for opening.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(unhooked.empty());

    owner->SetActive(false);
    Find(kSettingPanel)->SetActive(false);
    EXPECT_EQ(heard.size(), 2u) << "an inactive owner hears nothing";
    // Made active again before it is destroyed, so that the silence checked below comes from the
    // destruction and not from an inactive owner.
    owner->SetActive(true);
    Destroy(owner);
    Frames(1);
    Find(kSettingPanel)->SetActive(true);
    EXPECT_EQ(heard.size(), 2u) << "a destroyed owner hears nothing";
}

}  // namespace
}  // namespace wl::test
