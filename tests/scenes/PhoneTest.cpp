#include <gtest/gtest.h>

#include "platform/engine/core/SceneLoader.h"
#include "scenes/Phone.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// The keypad as a story bundle holds it: a panel under its canvas, parked off screen at
// x = 1100, with its display (showing text) and a button for every digit and for dialling,
// each with its sound, whose clicks hand the key itself to the keypad. Keys are pressed by
// real taps once the panel is in.
class PhoneTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        nlohmann::json keys = nlohmann::json::array();
        keys.push_back({{"name", "number"},
                        {"rect", Rect(0, 500, 400, 80)},
                        {"components", {{{"type", "Text"}, {"fields", {{"text", "555"}}}}}}});
        int i = 0;
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Dial"}) {
            const std::string path = std::string("phoneCanvas/Phone/") + name;
            const char* op = std::string(name) == "Dial" ? "OnDial" : "OnTouchKey";
            keys.push_back({{"name", name},
                            {"rect", Rect(220 + (i % 4) * 45, 100 + (i / 4) * 45, 40, 40)},
                            {"components",
                             {{{"type", "Image"}},
                              {{"type", "AudioSource"}, {"fields", {{"playOnAwake", false}}}},
                              {{"type", "Button"},
                               {"fields",
                                {{"onClick",
                                  {{{"target", "phoneCanvas/Phone"},
                                    {"component", "Phone"},
                                    {"op", op},
                                    {"arg", {{"ref", path}}}}}}}}}}}});
            ++i;
        }
        nlohmann::json doc = nlohmann::json::array({{{"name", "phoneCanvas"},
                                                     {"rect", nlohmann::json::object()},
                                                     {"components", {{{"type", "Canvas"}}}},
                                                     {"children",
                                                      {{{"name", "Phone"},
                                                        {"rect", Rect(1100, 40, 400, 600)},
                                                        {"components", {{{"type", "Phone"}}}},
                                                        {"children", keys}}}}}});
        auto built = SceneLoader::Build(doc, "keypad");
        ASSERT_TRUE(built.errors.empty()) << built.errors.front();
        canvas = scene->AddRoot(std::move(built.roots[0]));
        keypad = canvas->Find("Phone");
        display = keypad->Find("number")->GetComponent<Text>();
        for (auto& key : keypad->children())
            if (auto* s = key->GetComponent<AudioSource>())
                s->clip = AudioClip::Create(key->name, 441, 1, 44100);
        phone = keypad->GetComponent<Phone>();
        phone->action = [this] { ++released; };
        Frames(1);
    }
    static nlohmann::json Rect(float x, float y, float w, float h) {
        return {{"anchorMin", {0, 0}},
                {"anchorMax", {0, 0}},
                {"pivot", {0, 0}},
                {"anchoredPosition", {x, y}},
                {"sizeDelta", {w, h}}};
    }
    static RectTransform* RT(GameObject* go) {
        return static_cast<RectTransform*>(go->transform());
    }
    void Press(const std::string& key) { TapAt(ScreenOfRect(keypad->Find(key))); }
    void Dial() { Press("Dial"); }
    void Type(const std::string& digits) {
        for (char d : digits) Press(std::string(1, d));
    }
    GameObject *canvas = nullptr, *keypad = nullptr;
    Text* display = nullptr;
    Phone* phone = nullptr;
    int released = 0;
};

TEST_F(PhoneTest, ItSlidesInWithAnEmptyDisplayAndTheKeysTypeTheirNames) {
    EXPECT_EQ(display->text, "");
    EXPECT_GT(RT(keypad)->anchoredPosition.x, 0);
    Until(Time::time() + 1.05);
    EXPECT_FLOAT_EQ(RT(keypad)->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(RT(keypad)->anchoredPosition.y, 40) << "only horizontally";
    sounds.clear();
    Type("443");
    EXPECT_EQ(display->text, "443");
    EXPECT_EQ(sounds, (std::vector<std::string>{"4", "4", "3"}));
}

TEST_F(PhoneTest, OnlyTheRightNumberDialsTheOthersEmptyTheDisplay) {
    struct Case {
        const char* typed;
        bool dials;
    };
    const Case cases[] = {{"4432688841", false},  // all but the last digit
                          {"443268884133", false},
                          {"", false},
                          {"54326888413", false},
                          {"44326888413", true}};
    Until(Time::time() + 1.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        sounds.clear();
        Dial();
        EXPECT_EQ(display->text, c.dials ? c.typed : "");
        EXPECT_EQ(sounds, c.dials ? std::vector<std::string>{"Dial"} : std::vector<std::string>{});
        Until(Time::time() + 0.9);
        EXPECT_EQ(released, 0) << "not before the keypad is away";
        EXPECT_TRUE(Shown(canvas));
        Until(Time::time() + 0.2);
        EXPECT_EQ(released, c.dials ? 1 : 0);
        EXPECT_FLOAT_EQ(RT(keypad)->anchoredPosition.x, c.dials ? 1100 : 0);
        EXPECT_EQ(Shown(canvas), !c.dials) << "the keypad's parent is hidden";
    }
}

}  // namespace
}  // namespace wl::test
