#pragma once
#include <memory>
#include <string>

#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/device/FileSettingsStore.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/core/GameObject.h"
#include "platform/services/Services.h"
#include "tests/support/TempDir.h"
#include "tests/support/ShellSceneTest.h"

namespace wl::test {

// The shell fixture plus the app's assets, a settings store in a fresh directory and a
// permission service the test answers for.
class PanelSceneTest : public ShellSceneTest {
protected:
    void SetUp() override {
        ShellSceneTest::SetUp();
        UseAppAssets();
        store = std::make_unique<FileSettingsStore>(dir.Path());
        Services::settings = store.get();
        Services::permissions = &permissions;
    }
    void TearDown() override {
        ShellSceneTest::TearDown();
        Services::settings = nullptr;
        Services::permissions = nullptr;
    }
    // A scene whose canvas holds the prefab, as the selection scenes place it.
    Scene* LoadWithPrefab(const std::string& prefab, const std::string& scene = "T") {
        auto doc = nlohmann::json::parse(R"({"objects": [{"name": "Canvas", "rect": {},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler",
              "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}}]}]})");
        doc["objects"][0]["children"] = {{{"prefab", prefab}}};
        return Engine::Instance().scenes().Activate(scene, doc);
    }
    // A scene of the app by name, loaded as the app loads it; the AR scene with a story chosen,
    // as story selection leaves it (without one it goes back to selection at once).
    void LoadAppScene(const std::string& name) {
        if (name == "Story" && !store->HasKey("STORY_NAME_KEY")) store->SetString("STORY_NAME_KEY", "shark");
        Engine::Instance().scenes().LoadScene(name);
        Frames(1);
    }
    void Answer(DesktopPermissions::Answer a) { permissions.SetAnswer(Permissions::kCamera, a); }
    // Info lines that are exactly text.
    static int Exactly(const LogCapture& lines, const std::string& text) {
        int n = 0;
        for (const auto& [level, line] : lines.Lines()) n += level == LogLevel::Info && line == text;
        return n;
    }
    int Errors() const { return log.Count(LogLevel::Error, ""); }

    TempDir dir;
    std::unique_ptr<FileSettingsStore> store;
    DesktopPermissions permissions;
};

}  // namespace wl::test
