/*
 * Drives a VertexColorCycler on a label and reads back each character's colour as its red level is
 * lowered step by step. SetText picks the alignment and the speed and starts a fade of one second;
 * bInit turns true when the fade ends, and from then on each UpdateAnimate call moves the
 * colouring on. The step that finds no character left logs the end, and onCompleted follows 0.2 s
 * later. The language and the recogniser flag live in Global, which the fixture resets before and
 * after each test.
 */
#include "dialogue/VertexColorCycler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawListBuilder.h"
#include "shell/Global.h"
#include "tests/support/FixedTextShaping.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

// A 1080 x 1920 screen with the dialogue label across it: 60 in from either edge.
class VertexColorCyclerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        VertexColorCycler::Register(Registry::Instance());
        Global::ResetToDefaults();
        Screen::SetSize(1080, 1920);
        GameObject* label = AddRect(AddCanvas("Canvas"), "dialogureText", {});
        RectTransform* rt = RT(label);
        rt->anchorMin = {0, 0.5f};
        rt->anchorMax = {1, 0.5f};
        rt->pivot = {0.5f, 0.5f};
        // The horizontal anchors lie on both edges, so the width is 1080 - 120 = 960. The vertical
        // anchors coincide, so 300 is the height itself.
        rt->sizeDelta = {-120, 300};
        text = label->AddComponent<Text>();
        text->fontSize = 60;
        // Alpha starts at 0, so a line becomes visible only through the fade that SetText starts.
        text->color = {1, 1, 1, 0};
        cycler = label->AddComponent<VertexColorCycler>();
        cycler->onCompleted.Subscribe([this] { ++completed; });
    }
    void TearDown() override {
        Global::ResetToDefaults();
        UiTest::TearDown();
    }
    // A line shown and faded in.
    void Show(const std::string& line) {
        cycler->SetText(line);
        // The fade takes 60 frames; after 61 it is surely over and the steps are no longer
        // ignored.
        Frames(61);
        ASSERT_TRUE(cycler->bInit);
    }
    // The red level each character is drawn with; -1 for one drawn in the text's own colour.
    std::vector<int> Reds() const {
        std::vector<int> out;
        for (int i = 0; i < text->textInfo.characterCount; ++i) {
            // The four vertices of a character carry the same step colour, so the first one speaks
            // for all.
            const Color32* v = text->VertexColors(i);
            out.push_back(v ? v[0].r : -1);
        }
        return out;
    }

    Text* text = nullptr;
    VertexColorCycler* cycler = nullptr;
    int completed = 0;
};

TEST_F(VertexColorCyclerTest, LineLengthAgainstTheLabelWidthChoosesCentredOrLeftAligned) {
    struct Case {
        Language language;
        int length;
        TextAnchor want;
    } cases[] = {{Language::CN, 13, TextAnchor::MiddleCenter},
                 {Language::CN, 14, TextAnchor::MiddleLeft},
                 {Language::EN, 27, TextAnchor::MiddleCenter},
                 {Language::EN, 28, TextAnchor::MiddleLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Global::language = c.language;
        std::string line;
        // "字" takes three bytes in UTF-8, so the Chinese cases hold only if the length is counted
        // in characters: 13 of them are 39 bytes.
        for (int i = 0; i < c.length; ++i) line += c.language == Language::CN ? "字" : "a";
        lines.clear();
        cycler->SetText(line);
        // A line that reaches the limit already goes left: 14 characters in Chinese and twice
        // that, 28, in English.
        EXPECT_EQ(text->alignment, c.want);
        // w = 1080 - (60 + 0 + 120) = 900; Chinese (900 - 59) / 60 = 14 characters a line.
        EXPECT_EQ(Logged("width = 900, lineMaxLength = 14"), c.language == Language::CN);
    }
}

TEST_F(VertexColorCyclerTest, SpeedFollowsTheModeAndTheLineLength) {
    struct Case {
        bool asr;
        int length;
        int speed;
    } cases[] = {{true, 3, 255},   {true, 40, 255},  {false, 1, 80},   {false, 6, 80},
                 {false, 7, 160},  {false, 20, 160}, {false, 21, 200}, {false, 60, 200}};
    for (const auto& c : cases) {
        Global::bASRValid = c.asr;
        cycler->SetText(std::string(static_cast<size_t>(c.length), 'a'));
        // Outside recogniser mode the speed goes up in bands: 80 up to 6 characters, 160 from 7 to
        // 20, 200 from 21. In recogniser mode it is 255 at either length, enough to take red from
        // 255 to 0 in one step.
        EXPECT_EQ(cycler->voiceSpeed, c.speed) << c.asr << " " << c.length;
    }
}

// Each step's drawn red levels, character by character, for a Chinese and an English line in
// recogniser mode (one step finishes a character and a mark or space after it).
TEST_F(VertexColorCyclerTest, RecogniserStepsColourOneCharacterWithTheMarkAfterIt) {
    struct Case {
        const char* line;
        std::vector<std::vector<int>> steps;
    } cases[] = {
        {"你好，世界",
         {{0, 255, 255, 255, 255},
          {0, 0, 0, 255, 255},
          {0, 0, 0, 0, 255},
          {0, 0, 0, 0, 0}}},
        {"Hi, Tom.",
         {{0, 255, 255, 255, 255, 255, 255, 255},
          {0, 0, 0, 255, 255, 255, 255, 255},  // "i" and the comma
          {0, 0, 0, 255, 255, 255, 255, 255},  // the space: a step of its own, nothing drawn
          {0, 0, 0, 255, 0, 255, 255, 255},
          {0, 0, 0, 255, 0, 0, 255, 255},
          {0, 0, 0, 255, 0, 0, 0, 0}}},        // "m" and the full stop
    };
    Global::bASRValid = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Show(c.line);
        EXPECT_EQ(Reds(), std::vector<int>(c.steps[0].size(), 255)) << "faded in white";
        for (size_t s = 0; s < c.steps.size(); ++s) {
            cycler->UpdateAnimate();
            EXPECT_EQ(Reds(), c.steps[s]) << "step " << s + 1;
        }
        EXPECT_EQ(cycler->currentCharacter, cycler->characterCount);
        // Every character is done, but the line does not count as complete until one more step
        // runs into the end.
        EXPECT_EQ(completed, 0);
        cycler->UpdateAnimate();  // reaches the end
        EXPECT_TRUE(Logged("VertexColor:UpdateAnimate(完成)"));
        EXPECT_FALSE(cycler->bInit);
        EXPECT_EQ(cycler->red, 255);
        // 11 frames are 0.18 s and 13 are 0.22 s, one on either side of the 0.2 s wait.
        Frames(11);
        EXPECT_EQ(completed, 0) << "0.2 s later, not sooner";
        Frames(2);
        EXPECT_EQ(completed, 1);
        completed = 0;
        // Without this the end message of the first line would satisfy the check for the second.
        lines.clear();
    }
}

TEST_F(VertexColorCyclerTest, MicrophoneFramesTakeFourStepsACharacterAfterAFreshStart) {
    Global::bASRValid = false;
    Show("一二三四五");
    ASSERT_EQ(cycler->voiceSpeed, 80);
    EXPECT_EQ(cycler->red, 0) << "as created";
    // With red still 0 this step finishes the first character outright, and the second then starts
    // from 255.
    cycler->UpdateAnimate();
    EXPECT_EQ(Reds(), (std::vector<int>{0, 255, 255, 255, 255})) << "the first character at once";
    // 255 less 80 a step gives 175, 95 and 15; a fourth full step would give -65, so the level
    // stops at 0.
    const int levels[] = {175, 95, 15, 0};
    for (int level : levels) {
        cycler->UpdateAnimate();
        EXPECT_EQ(Reds()[1], level);
    }
    EXPECT_EQ(Reds()[2], 255);

    // The next line starts from 255: every character takes its four steps.
    Show("六七");
    cycler->UpdateAnimate();
    EXPECT_EQ(Reds(), (std::vector<int>{175, 255})) << "red stayed 255 between the lines";
}

TEST_F(VertexColorCyclerTest, LeadingSpacesGoInTheFirstStepAndEmptyLinesCompleteAtOnce) {
    Global::bASRValid = true;
    Show("  ab");
    cycler->UpdateAnimate();
    EXPECT_EQ(cycler->currentCharacter, 2);
    // Characters 0 and 1 are the spaces. The step's 0 lands on the second one, which draws
    // nothing, while "a" and "b" stay at 255.
    EXPECT_EQ(Reds(), (std::vector<int>{255, 0, 255, 255})) << "no visible character coloured";

    Show("");
    EXPECT_EQ(cycler->characterCount, 0);
    // With no characters, the first step is already the one that reaches the end.
    cycler->UpdateAnimate();
    EXPECT_TRUE(Logged("VertexColor:UpdateAnimate(完成)"));
    Frames(13);
    EXPECT_EQ(completed, 1);
}

TEST_F(VertexColorCyclerTest, StepsWhileFadingInAreIgnoredAndANewLineStartsOver) {
    Global::bASRValid = true;
    cycler->SetText("你好");
    Frames(30);
    EXPECT_FALSE(cycler->bInit);
    const float halfway = text->color.a;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 1.f);
    cycler->UpdateAnimate();
    EXPECT_EQ(Reds(), (std::vector<int>{})) << "not laid out, nothing coloured";

    // Another line mid-fade: the fade goes on from where it is, a full second again.
    cycler->SetText("世界");
    Frames(1);
    EXPECT_GE(text->color.a, halfway);
    // 59 frames after the second SetText. A fade still running on the first line's clock would
    // have ended about 30 frames in.
    Frames(58);
    EXPECT_FALSE(cycler->bInit);
    Frames(2);
    ASSERT_TRUE(cycler->bInit);
    EXPECT_EQ(text->text, "世界");
    EXPECT_EQ(cycler->GetText(), "世界");
    cycler->UpdateAnimate();
    EXPECT_EQ(Reds(), (std::vector<int>{0, 255}));
}

TEST_F(VertexColorCyclerTest, DisappearHidesTheRestAndThenTheWholeLine) {
    Global::bASRValid = true;
    Show("小明去上学。");
    EXPECT_EQ(cycler->GetTextWithoutPunctuation(), "小明去上学");
    cycler->UpdateAnimate();
    cycler->UpdateAnimate();
    Text& t = *text;
    cycler->Disappear();
    // The uncoloured characters' vertices are hidden in the mesh, then the base colour goes.
    const auto& colors = t.textInfo.meshInfo[0].colors32;
    // Colours lie four to a character, so index 4 is the first vertex of character 1, the last one
    // that the two steps finished. In the loop below, 4 * i + 3 is the last vertex of character i.
    EXPECT_EQ(colors[4 * 1], VertexColorCycler::kDone);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(colors[size_t(4 * i + 3)], VertexColorCycler::kHidden);
    EXPECT_EQ(t.color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(Reds(), std::vector<int>(6, -1)) << "drawn in the transparent base colour";

    // Drawn: nothing at all.
    FixedTextShaping shaping;
    UiDrawListBuilder builder(&shaping);
    UiDrawList list;
    builder.Build(scene, 1080, 1920, list);
    EXPECT_TRUE(list.elements.empty());
}

// The colours as the screen gets them, from the draw list.
TEST_F(VertexColorCyclerTest, DrawnGlyphsCarryTheStepColours) {
    Global::bASRValid = false;
    Show("ab");
    // A new cycler has red at 0 and would finish "a" at once. Starting from 255 leaves it at the
    // partial level 255 - 80 = 175.
    cycler->red = 255;
    cycler->UpdateAnimate();  // a: 175
    FixedTextShaping shaping;
    UiDrawListBuilder builder(&shaping);
    UiDrawList list;
    builder.Build(scene, 1080, 1920, list);
    ASSERT_EQ(list.elements.size(), 1u);
    const auto& e = list.elements[0];
    ASSERT_EQ(e.vertexCount, 8u);
    for (uint32_t v = 0; v < 8; ++v) {
        const auto& vx = list.vertices[e.firstVertex + v];
        // Vertices 0 to 3 belong to "a" and 4 to 7 to "b". The step lowers red alone; green and
        // alpha stay full.
        EXPECT_EQ(vx.r, v < 4 ? 175 : 255) << v;
        EXPECT_EQ(vx.g, 255);
        EXPECT_EQ(vx.a, 255);
    }
}

}  // namespace
}  // namespace wl::test
