#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/ar/ArSimulation.h"
#include "platform/desktop/device/DesktopPermissions.h"
#include "platform/desktop/device/DesktopServices.h"
#include "platform/desktop/device/DeviceProfile.h"
#include "platform/desktop/device/ScriptedRecognition.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/core/Screen.h"
#include "platform/services/DataDirectory.h"
#include "shell/SettingsKeys.h"
#include "tests/support/ShellSceneTest.h"
#include "tests/support/TempDir.h"

namespace wl::test {

// The AR scene ("Story") on one simulated device of the built-in profiles (phone, pad,
// maker-phone): its real desktop services (settings, permissions, the AR simulation, the Java
// bridge with its recognisers, the JPEG encoder) and the app's assets. Nothing draws unless a
// test installs a screen.
class ArSceneTest : public ShellSceneTest {
protected:
    void SetUp() override {
        ShellSceneTest::SetUp();
        UseAppAssets();
    }
    void TearDown() override {
        ShellSceneTest::TearDown();
        services.reset();
    }
    // The device; a profile as JSON changes entries of the built-in one.
    void UseProfile(const std::string& name, const nlohmann::json& changes = nlohmann::json::object()) {
        services.reset();
        nlohmann::json doc = nlohmann::json::parse(DeviceProfileText(name));
        doc.merge_patch(changes);
        // The profile's camera picture lies beside its file.
        auto& picture = doc["ar"]["camera"]["picture"];
        if (picture.is_string())
            picture = DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT) + "/" + picture.get<std::string>();
        services = std::make_unique<DesktopServices>(DeviceProfile::FromJson(doc, name), dir.Path(),
                                                     WORDLARK_DEFAULT_ROOT);
        Screen::SetSize(services->device().ScreenWidth(), services->device().ScreenHeight());
    }
    // Opens the AR scene as the current-story panel does: the three story keys, then "Story".
    void OpenStory(const std::string& name = "shark", const std::string& title = "Shark",
                   int prize = 1) {
        if (!services) UseProfile("phone");
        SettingsKeys::Write(SettingsKeys::STORY_NAME_KEY, name);
        SettingsKeys::Write(SettingsKeys::STORY_TITLE_KEY, title);
        SettingsKeys::Write(SettingsKeys::STORY_STORY_PRIZE_KEY, prize);
        Engine::Instance().scenes().LoadScene("Story");
        Frames(2);  // the switch at the end of the first, the scene's start in the second
    }
    // Frames until a log line holds the text; the recognisers answer from their own thread, so
    // this also waits a little real time between frames.
    bool FramesUntilLogged(const std::string& text, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (log.Count(LogLevel::Info, text) > 0) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return log.Count(LogLevel::Info, text) > 0;
    }
    template <class T>
    T* Get(const std::string& path) const {
        GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The back key pressed for one frame.
    void PressBack() {
        Input::SetKey(KeyCode::Escape, true);
        Frames(1);
        Input::SetKey(KeyCode::Escape, false);
        Frames(1);
    }
    // Press and release of the scan button, as a child does it.
    void PressScan() {
        GameObject* go = Find("scanButton");
        ASSERT_NE(go, nullptr);
        auto p = ScriptRunner::ScreenPointOf(go);
        ASSERT_TRUE(p.has_value());
        Input::SetFinger(0, *p, true);
        Frames(3);
        Input::SetFinger(0, *p, false);
        Frames(1);
    }
    void QueueLetters(const std::string& word, bool failure = false) {
        ScriptedRecognition::Answer a;
        a.failure = failure;
        for (size_t i = 0; i < word.size(); ++i)
            a.items.push_back({std::string(1, word[i]), 0.9f, 500.f + 60.f * float(i), 900, 50, 70});
        services->recognition().Queue(ScriptedRecognition::Kind::Letters, a);
    }
    void QueueLines(const std::vector<std::string>& lines, bool failure = false) {
        ScriptedRecognition::Answer a;
        a.failure = failure;
        for (const auto& l : lines) a.items.push_back({l, 0, 0, 0, 300, 80});
        services->recognition().Queue(ScriptedRecognition::Kind::Handwriting, a);
    }
    static std::string DeviceProfileText(const std::string& name) {
        std::string text;
        DataDirectory::ReadFile(DeviceProfile::ProfilesDir(WORDLARK_DEFAULT_ROOT) + "/" + name + ".json", text);
        return text;
    }

    TempDir dir;
    std::unique_ptr<DesktopServices> services;
};

}  // namespace wl::test
