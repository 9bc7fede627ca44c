/*
 * Drives the consent panel built from its prefab, through its buttons and the stored SHOW_PRIVACY
 * value. The panel shows while that value is absent or 1; accepting stores 0, hides it and reports
 * true, while declining asks the app to quit, reports false and stores nothing. Opening it again
 * on the same store plays the next launch.
 */
#include "shell/PrivacyPanel.h"

#include <optional>
#include <vector>

#include "shell/SettingsKeys.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

constexpr const char* kPrivacyPanel = "Canvas/PrivacyPanel";

class PrivacyPanelTest : public PanelSceneTest {
protected:
    // Builds the panel and records its decisions from before its first frame.
    void Open() {
        LoadWithPrefab("Panels/PrivacyPanel");
        panel = Find(kPrivacyPanel)->GetComponent<PrivacyPanel>();
        ASSERT_NE(panel, nullptr);
        // Subscribed before the first frame because the panel may accept during its start, when
        // consent is already stored; a later subscriber would miss that report.
        panel->ResultAction += [this](bool accepted) { results.push_back(accepted); };
        Frames(1);
    }
    PrivacyPanel* panel = nullptr;
    std::vector<bool> results;
};

// Only an absent key or 1 shows the panel; other values, even 2 and -1, count as consent.
TEST_F(PrivacyPanelTest, ShowsOnlyUntilConsentWasStored) {
    struct Case {
        std::optional<int> stored;
        bool shown;
    } cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        // All cases share one store and one result list, so both are cleared before the panel
        // opens.
        store->DeleteKey("SHOW_PRIVACY");
        if (c.stored) store->SetInt("SHOW_PRIVACY", *c.stored);
        results.clear();
        Open();
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        EXPECT_EQ(Errors(), 0) << "the prefab builds without errors";
        EXPECT_EQ(Active(kPrivacyPanel), c.shown);
        EXPECT_FALSE(Find(kPrivacyPanel + std::string("/privacyDesc"))->activeSelf());
        EXPECT_FALSE(Find(kPrivacyPanel + std::string("/userAgreeDesc"))->activeSelf());
        // Accepting at start is a real acceptance: stored and reported.
        EXPECT_EQ(results, c.shown ? std::vector<bool>{} : std::vector<bool>{true});
        // 99 stands for a missing key. A shown panel leaves the store alone, so absent reads 99
        // and 1 stays 1; a hidden one has accepted, so a stored 2 or -1 becomes 0.
        EXPECT_EQ(store->GetInt("SHOW_PRIVACY", 99), c.shown ? (c.stored ? 1 : 99) : 0);
    }
}

TEST_F(PrivacyPanelTest, AcceptingHidesAndRemembers) {
    Open();
    Tap("OnOK");
    EXPECT_FALSE(Active(kPrivacyPanel));
    EXPECT_EQ(store->GetInt("SHOW_PRIVACY", 99), 0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(device->QuitRequested());

    Open();  // the next launch
    EXPECT_FALSE(Active(kPrivacyPanel));
}

TEST_F(PrivacyPanelTest, DecliningQuitsAndAsksAgainNextTime) {
    Open();
    Tap("OnCancel");
    EXPECT_TRUE(device->QuitRequested());
    EXPECT_EQ(results, std::vector<bool>{false});
    // No refusal is stored, which is why the second opening asks again.
    EXPECT_FALSE(store->HasKey("SHOW_PRIVACY"));

    results.clear();
    Open();
    EXPECT_TRUE(Active(kPrivacyPanel));
    EXPECT_TRUE(results.empty());
}

// Accepting with nobody subscribed to ResultAction must still hide the panel and store 0.
TEST_F(PrivacyPanelTest, WorksWithoutSubscribers) {
    LoadWithPrefab("Panels/PrivacyPanel");
    Frames(1);
    Tap("OnOK");
    EXPECT_FALSE(Active(kPrivacyPanel));
    EXPECT_EQ(store->GetInt("SHOW_PRIVACY", 99), 0);
}

TEST_F(PrivacyPanelTest, DocumentViewsOpenAndCloseFromTheirButtons) {
    struct Case {
        const char* show;
        const char* hide;
        const char* view;
        const char* other;
    } cases[] = {{"OnShowPrivacy", "OnHidePrivacy", "privacyDesc", "userAgreeDesc"},
                 {"OnShowUserAgree", "OnHideUserAgree", "userAgreeDesc", "privacyDesc"}};
    // One panel serves both rows, so the second also shows that the first document closed
    // properly.
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        std::string view = kPrivacyPanel + std::string("/") + c.view;
        Tap(kPrivacyPanel + std::string("/Dialog/") + c.show);
        EXPECT_TRUE(Active(view));
        EXPECT_FALSE(Active(kPrivacyPanel + std::string("/") + c.other));
        Tap(view + "/" + c.hide);
        EXPECT_FALSE(Active(view));
        EXPECT_TRUE(Active(kPrivacyPanel)) << "reading a document decides nothing";
    }
    // Opening and closing both documents has reported no decision.
    EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace wl::test
