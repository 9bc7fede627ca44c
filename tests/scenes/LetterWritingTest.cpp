#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/device/FileSettingsStore.h"
#include "platform/services/Services.h"
#include "scenes/BaseScript.h"
#include "scenes/LetterTracing.h"
#include "shell/SettingsKeys.h"
#include "tests/support/StorySceneTest.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

// A letter-writing step on the real settings store: `Write` stores the letter, and the
// tracing stand-in (hidden under the model until the animation shows it) reads it, shows it
// and releases the story once the child has traced it.
class LetterWritingTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        store = std::make_unique<FileSettingsStore>(dir.Path());
        Services::settings = store.get();
        script = AddScript<BaseScript>();
        tracingObject = AddObject("LetterTracing", model);
        tracingObject->SetActive(false);
        tracing = tracingObject->AddComponent<LetterTracing>();
        Frames(1);
    }
    void TearDown() override {
        StorySceneTest::TearDown();
        Services::settings = nullptr;
    }
    int Stored() const { return SettingsKeys::Read(SettingsKeys::ALPHABET_INDEX_KEY); }
    // Where a point of the letter's unit box lies: the box is 0.6 of the shorter side, centred.
    static Vector2 At(float u, float v) {
        const float side = 0.6f * 600;
        return {(800 - side) / 2 + u * side, (600 - side) / 2 + v * side};
    }
    // One finger along the points, a frame at each.
    void Drag(const std::vector<Vector2>& path) {
        Down(0, path.front());
        for (size_t i = 1; i < path.size(); ++i) Move(0, path[i]);
        Up(0, path.back());
    }
    // The story asks for a letter and shows the tracing game.
    void Ask(const std::string& letter) {
        script->Write(letter);
        tracingObject->SetActive(true);
        Frames(1);
    }
    size_t Lit() const {
        size_t n = 0;
        for (bool b : tracing->traced()) n += b;
        return n;
    }

    TempDir dir;
    std::unique_ptr<FileSettingsStore> store;
    BaseScript* script = nullptr;
    GameObject* tracingObject = nullptr;
    LetterTracing* tracing = nullptr;
};

TEST_F(LetterWritingTest, WriteStoresTheAlphabetIndexOfTheFirstLetterUpperCased) {
    struct Case {
        const char* arg;
        int stored;
    } cases[] = {{"b", 1}, {"A", 0}, {"z", 25}, {"Zebra", 25}, {"m", 12}};
    int raised = 0;
    script->onShowLetterStroke = [&] { ++raised; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        script->Write(c.arg);
        EXPECT_EQ(Stored(), c.stored);
    }
    EXPECT_EQ(raised, 5);
    // The value is in the store itself, as the tracing game finds it when it loads.
    FileSettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("ALPHABET_INDEX_KEY", -1), 12);
}

TEST_F(LetterWritingTest, TheTracingGameShowsTheStoredLetterWhenItLoads) {
    struct Case {
        const char* written;
        int shown;
    } cases[] = {{"L", 11}, {"t", 19}, {"7", 0}};  // a digit is no letter: A is shown
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Ask(c.written);
        EXPECT_EQ(tracing->letter, c.shown);
        EXPECT_EQ(lines.back(),
                  std::string("I LetterTracing: ") + static_cast<char>('A' + c.shown));
        GameObject* overlay = tracingObject->Find("LetterTracing Canvas");
        ASSERT_NE(overlay, nullptr);
        auto* label = overlay->Find("Letter")->GetComponent<Text>();
        EXPECT_EQ(label->text, std::string(1, static_cast<char>('A' + c.shown)));
        EXPECT_GT(tracing->points().size(), 5u);
        EXPECT_EQ(Lit(), 0u);
        tracingObject->SetActive(false);
        Frames(1);
        EXPECT_EQ(tracingObject->Find("LetterTracing Canvas"), nullptr);
    }
}

TEST_F(LetterWritingTest, TracingTheWholeLetterReleasesTheStoryAndHidesTheGame) {
    Ask("L");
    ASSERT_FALSE(Next());
    // Half the letter: the down stroke only.
    Drag({At(0, 1), At(0, 0.5f), At(0, 0)});
    EXPECT_GT(Lit(), 0u);
    EXPECT_LT(Lit(), tracing->points().size());
    EXPECT_FALSE(Next());
    EXPECT_TRUE(tracingObject->activeSelf());
    // The foot, in one quick stroke of two frames: every dot on the way lights.
    Drag({At(0, 0), At(0.95f, 0)});
    EXPECT_EQ(Lit(), tracing->points().size());
    EXPECT_TRUE(Logged("I LetterTracing: traced L"));
    EXPECT_TRUE(Next());
    EXPECT_FALSE(tracingObject->activeSelf());
    Frames(1);
    EXPECT_EQ(tracingObject->Find("LetterTracing Canvas"), nullptr);
}

TEST_F(LetterWritingTest, ScribblingBesideTheLetterTracesNothing) {
    Ask("I");
    // Left and right of the upright, and under the letter.
    Drag({At(0.25f, 0.8f), At(0.25f, 0.2f)});
    Drag({At(0.75f, 0.8f), At(0.75f, 0.2f)});
    Drag({At(0, -0.3f), At(1, -0.3f)});
    EXPECT_EQ(Lit(), 0u);
    EXPECT_FALSE(Next());
    // The letter's three strokes, in any order, with any finger.
    Drag({At(0.2f, 1), At(0.8f, 1)});
    Drag({At(0.5f, 0), At(0.5f, 1)});
    EXPECT_FALSE(Next());
    Down(3, At(0.8f, 0));
    Move(3, At(0.2f, 0));
    Up(3, At(0.2f, 0));
    EXPECT_TRUE(Next());
}

}  // namespace
}  // namespace wl::test
