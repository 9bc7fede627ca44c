#include <gtest/gtest.h>

#include "scenes/Phone.h"
#include "tests/support/StorySceneTest.h"

namespace wl::test {
namespace {

// The keypad under its canvas, parked off screen at x = 1100 with its display showing text
// and a sounding key for every digit and for dialling.
class PhoneTest : public StorySceneTest {
protected:
    void SetUp() override {
        StorySceneTest::SetUp();
        canvas = AddCanvas("phoneCanvas");
        keypad = AddUi(canvas, "Phone", {0, 0, 400, 600});
        RT(keypad)->anchoredPosition = {1100, 40};
        display = AddUi(keypad, "number", {0, 500, 400, 80})->AddComponent<Text>();
        display->text = "555";
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Dial"}) {
            GameObject* key = AddUi(keypad, name, {0, 0, 50, 50});
            key->AddComponent<Text>()->text = name;
            auto* s = key->AddComponent<AudioSource>();
            s->playOnAwake = false;
            s->clip = AudioClip::Create(name, 441, 1, 44100);
        }
        phone = keypad->AddComponent<Phone>();
        phone->action = [this] { ++released; };
        Frames(1);
    }
    static RectTransform* RT(GameObject* go) {
        return static_cast<RectTransform*>(go->transform());
    }
    void Press(const std::string& key) {
        Registry::Instance().Call(*phone, "OnTouchKey", Arg::Obj(keypad->Find(key)));
    }
    void Dial() { Registry::Instance().Call(*phone, "OnDial", Arg::Obj(keypad->Find("Dial"))); }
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
