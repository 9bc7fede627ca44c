/*
 * Exercises the dialogue panel alone, with recogniser reports and microphone volumes raised by
 * hand as events. ShowTalking opens a turn: a clip without text plays as a role line, while text
 * is shown as a user line that listens. Reports or loud frames then colour its characters, and the
 * recogniser's end, a skip or a timeout finishes the turn, after which the panel hides and raises
 * onSpeakOverEvent. Results are read from the coloured characters, the children's active flags and
 * the log, so the tests depend on exact frame counts and log texts.
 */
#include "dialogue/DialogueSystem.h"

#include <string>
#include <vector>

#include "dialogue/AudioVisualization.h"
#include "dialogue/VertexColorCycler.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/ColouredCharacters.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

constexpr const char* kPanel = "Canvas/Dialogue Panel";

// The AR scene's dialogue panel on its own, started.
class DialogueSystemTest : public PanelSceneTest {
protected:
    // Stores the language before loading the prefab, because the panel reads it while starting and
    // picks its font from it. Tests may call this repeatedly: panel and text then point to the new
    // panel, but spoken and roleStarts keep counting. The assertions leave only this method, not
    // the test.
    void Open(Language language = Language::CN) {
        store->SetInt("LANGUAGE_KEY", static_cast<int>(language));
        LoadWithPrefab("Panels/DialoguePanel");
        Frames(1);
        panel = Find(kPanel)->GetComponent<DialogueSystem>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->vertexColorCycler.Get(), nullptr);
        ASSERT_NE(panel->audioVisual.Get(), nullptr);
        ASSERT_NE(panel->audioSource.Get(), nullptr);
        text = panel->dialogureText.Get();
        ASSERT_NE(text, nullptr);
        panel->onSpeakOverEvent.Subscribe([this] { ++spoken; });
        panel->onRoleSpeakStartEvent.Subscribe([this] { ++roleStarts; });
        EXPECT_EQ(Errors(), 0);
    }
    // A user line shown and faded in, its turn running.
    void UserLine(const std::string& line) {
        panel->ShowTalking(line, nullptr);
        // 61 frames are just over one second, the length of the fade-in. The highlighter is ready
        // only after it, so a report raised earlier would not colour anything yet.
        Frames(61);
        ASSERT_TRUE(panel->vertexColorCycler->bInit);
    }
    // The event is static, so raising it reaches the panel just as a report from the recogniser
    // would.
    void Report(const std::string& recognised) {
        AudioVisualization::onAudioAsrEvent.Raise(recognised);
    }
    // Characters other than marks and spaces drawn finished (cyan).
    int Coloured() const { return ColouredCharacters(*text); }
    // Looks at the children because the panel object itself stays active even while nothing is
    // shown. This is not the opposite of ChildrenHidden(): with only some children active, both
    // return false.
    bool ChildrenShown() const {
        for (auto& c : Find(kPanel)->children())
            if (!c->activeSelf()) return false;
        return true;
    }
    bool ChildrenHidden() const {
        for (auto& c : Find(kPanel)->children())
            if (c->activeSelf()) return false;
        return true;
    }
    const Sprite* Icon() const { return panel->icoImg->sprite.get(); }
    // Makes a mono clip at 8000 Hz, so 3 seconds become 24000 samples.
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
        auto c = AudioClip::Create(name, static_cast<int64_t>(seconds * 8000), 1, 8000);
        return c;
    }

    DialogueSystem* panel = nullptr;
    Text* text = nullptr;
    int spoken = 0;
    int roleStarts = 0;
};

TEST_F(DialogueSystemTest, StartsHiddenWithTheMicrophoneIconAndTheLanguagesFont) {
    struct Case {
        Language language;
        const char* font;
        float lineSpacing;
    } cases[] = {{Language::CN, "Chinese", 1.2f}, {Language::EN, "English", 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        Open(c.language);
        EXPECT_TRUE(Active(kPanel)) << "found by its name";
        EXPECT_TRUE(ChildrenHidden());
        EXPECT_EQ(Icon(), panel->micSprite.get());
        EXPECT_FALSE(panel->bSkip);
        EXPECT_EQ(panel->dialogueBkgImage->color, (Color{0, 0, 0, 0}));
        EXPECT_EQ(text->font, c.font);
        EXPECT_FLOAT_EQ(text->lineSpacing, c.lineSpacing);
        EXPECT_TRUE(Global::bASRValid) << "the settings were loaded";
        EXPECT_EQ(Global::language, c.language);
    }
}

// The reading check, one case a row: the reports in order and the characters coloured after
// each.
TEST_F(DialogueSystemTest, ReadingCheckGatesChineseLinesByTheirFirstTwoInitials) {
    // reports and coloured run in step, and coloured[i] is the running total after reports[i]. For
    // the reports 小 and 小猫 the totals are 1 and 2: a single character is too short for the
    // two-initial comparison, and the second report adds its length 2 minus the earlier 1. When 大明
    // is held back the earlier length stays 0, so 小明去 then colours 3 at once.
    struct Case {
        const char* name;
        Language language;
        const char* line;
        std::vector<const char*> reports;
        std::vector<int> coloured;
        std::vector<const char*> logs;
    } cases[] = {
        {"the start read right", Language::CN, "小明去上学。", {"小明"}, {2},
         {"orgPy: XM, asrPy: XM", "DialogueSystem::AudioAsrProcess(小明) - 2 - 0"}},
        {"homophones pass", Language::CN, "小明去上学。", {"晓鸣"}, {2}, {"orgPy: XM, asrPy: XM"}},
        {"a wrong start holds back, report after report", Language::CN, "小明去上学。",
         {"大家", "大家好"}, {0, 0}, {}},
        {"one character passes ungated, the next report is gated", Language::CN,
         "小明去上学。", {"小", "小猫"}, {1, 2},
         {"val.Length = 1, orgText.Length = 5, bCheckSpeaking = false",
          "DialogueSystem::AudioAsrProcess(小) - 1 - 0", "orgPy: XM, asrPy: XM",
          "DialogueSystem::AudioAsrProcess(小猫) - 2 - 1"}},
        {"once passed, no more gating", Language::CN, "小明去上学。", {"小明", "小明去上"},
         {2, 4}, {"val.Length = 4, orgText.Length = 5, bCheckSpeaking = true"}},
        {"a held-back report is released all at once", Language::CN, "小明去上学。",
         {"大明", "小明去"}, {0, 3}, {"orgPy: XM, asrPy: DM"}},
        {"punctuation is dropped before counting", Language::CN, "小明去上学。", {"小明，"},
         {2}, {"DialogueSystem::AudioAsrProcess(小明) - 2 - 0"}},
        {"a level-2 start passes any reading", Language::CN, "亍亍走了。", {"大家"}, {2},
         {"orgPy: ??, asrPy: DJ"}},
        {"shorter or equal reports colour nothing more", Language::CN, "小明去上学。",
         {"小明去", "小明", "小明去"}, {3, 3, 3}, {}},
        {"English has no gate", Language::EN, "The cat.", {"the cat"}, {6},
         {"DialogueSystem::AudioAsrProcess(thecat) - 6 - 0"}},
        {"English follows every recognised character", Language::EN, "The cat sat.",
         {"dog", "dog eats"}, {3, 7}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.language);
        UserLine(c.line);
        // Opened only after the line is shown, so each expected text is counted among the messages
        // of this row's reports alone.
        LogCapture lines;
        for (size_t i = 0; i < c.reports.size(); ++i) {
            Report(c.reports[i]);
            EXPECT_EQ(Coloured(), c.coloured[i]) << "after " << c.reports[i];
        }
        for (const char* want : c.logs) EXPECT_EQ(Exactly(lines, want), 1) << want;
        // The row is picked by its name, so renaming it would silently drop these checks. A
        // held-back report leaves both fields untouched, which is why the second report is
        // compared from the start again.
        if (std::string(c.name).find("wrong start") != std::string::npos) {
            EXPECT_EQ(panel->preAsrLen, 0);
            EXPECT_FALSE(panel->bCheckSpeaking);
            EXPECT_EQ(Exactly(lines, "orgPy: XM, asrPy: DJ"), 2) << "compared again";
        }
    }
}

TEST_F(DialogueSystemTest, UserLineShowsThePanelAndOffersTheSkipPictureAfterFiveSeconds) {
    Open();
    panel->ShowTalking("小明去上学。", nullptr);
    EXPECT_TRUE(ChildrenShown());
    EXPECT_EQ(Exactly(log, "ShowTalking:小明去上学。"), 1);
    EXPECT_EQ(Exactly(log, "DialogueSystem::StarRecording"), 1);
    EXPECT_EQ(Exactly(log, "AudioVisualization::StartRecording"), 1);
    Seconds(1.05);
    const Color bkg = panel->dialogueBkgImage->color;
    EXPECT_FLOAT_EQ(bkg.a, 0.12f);
    EXPECT_EQ(bkg.r, 0);
    EXPECT_EQ(text->color, (Color{1, 1, 1, 1}));
    // Brings the turn to 4.85 s, just short of the five seconds; the next 0.2 s crosses them.
    Seconds(3.8);
    EXPECT_FALSE(panel->bSkip);
    EXPECT_EQ(Icon(), panel->micSprite.get());
    Seconds(0.2);
    EXPECT_TRUE(panel->bSkip);
    EXPECT_EQ(Icon(), panel->skipSprite.get());
    EXPECT_EQ(Exactly(log, "DialogueSystem::ShowSkipImage"), 1);
}

TEST_F(DialogueSystemTest, SkippingColoursTheRestAStepAFrameThenHidesAndReports) {
    Open();
    UserLine("小明去上学。");
    Report("小明");
    Seconds(2);  // 3 s into the turn
    // The report has coloured two characters, so the count goes 3 at once, then 4 and 5 on the
    // next two frames. The third frame finds nothing left and starts the 0.2 s delay before
    // completion.
    panel->SkipRecording();
    EXPECT_EQ(Exactly(log, "DialogueSystem::AudioEndProcess"), 1);
    EXPECT_EQ(Exactly(log, "DialogueSystem::StopRecording"), 1);
    EXPECT_EQ(Exactly(log, "AudioVisualization::StopRecording"), 1);
    EXPECT_EQ(Coloured(), 3) << "one step at once";
    Frames(1);
    EXPECT_EQ(Coloured(), 4);
    Frames(1);
    EXPECT_EQ(Coloured(), 5) << "学, with the full stop";
    Frames(1);  // the end: completion 0.2 s later
    EXPECT_EQ(Exactly(log, "VertexColor:UpdateAnimate(完成)"), 1);
    EXPECT_EQ(spoken, 0);
    Seconds(0.25);
    EXPECT_EQ(spoken, 1);
    EXPECT_EQ(Exactly(log, "DialogueSystem::VertexColorCycler_onCompleted"), 1);
    EXPECT_TRUE(ChildrenHidden());
    EXPECT_EQ(panel->dialogueBkgImage->color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(text->color.a, 0);
    // The repeating call must end with the line, or it would go on colouring into the next one.
    EXPECT_FALSE(panel->IsInvoking("RenderAll"));
    // Takes the time since the line was shown to about 6.3 s, past the moment when the skip
    // picture would have appeared.
    Seconds(3);
    EXPECT_FALSE(panel->bSkip) << "the skip picture was called off";
    EXPECT_EQ(Exactly(log, "DialogueSystem::ShowSkipImage"), 0);
}

TEST_F(DialogueSystemTest, RecogniserEndAfterAWrongReadingStillColoursTheWholeLine) {
    Open();
    UserLine("小明去上学。");
    Report("大家");
    // The initials DJ do not match XM, so the gate has let nothing through. The end of the turn
    // ignores the gate and starts from the first character.
    EXPECT_EQ(Coloured(), 0);
    AudioVisualization::onAudioEndEvent.Raise();
    Frames(4);  // one character at once, then one a frame
    EXPECT_EQ(Coloured(), 5) << "the whole line before it goes";
    Seconds(0.5);
    EXPECT_EQ(spoken, 1);
}

TEST_F(DialogueSystemTest, ANewLineDuringTheFastColouringStartsAFreshTurn) {
    Open();
    UserLine("小明去上学了吗");
    panel->SkipRecording();
    // Of the seven characters only two are coloured by now, so the fast colouring is still under
    // way when the next line arrives.
    Frames(1);
    ASSERT_TRUE(panel->IsInvoking("RenderAll"));
    const int before = Coloured();
    // Replaces the line in mid-turn. The repeating call, the report length and the passed gate all
    // belong to the old line and must not carry over.
    panel->ShowTalking("你好", nullptr);
    EXPECT_FALSE(panel->IsInvoking("RenderAll"));
    EXPECT_EQ(panel->preAsrLen, 0);
    EXPECT_FALSE(panel->bCheckSpeaking);
    Frames(61);
    EXPECT_EQ(Coloured(), 0) << "the new line, fresh";
    EXPECT_GT(before, 0);
    // With the 61 frames above this is just over five seconds since the second line was shown. The
    // interrupted turn never reports, so spoken stays 0.
    Seconds(4);
    EXPECT_TRUE(panel->bSkip) << "its own five seconds";
    EXPECT_EQ(spoken, 0);
}

TEST_F(DialogueSystemTest, RoleLinesPlayTheirVoiceAndAPlayingOneStopsFirst) {
    Open();
    auto first = Clip("first", 3), second = Clip("second", 1);
    AudioSource* source = panel->audioSource.Get();
    panel->ShowTalking("", first);
    EXPECT_EQ(roleStarts, 1);
    EXPECT_TRUE(ChildrenHidden()) << "a role line shows nothing";
    EXPECT_EQ(source->clip, first);
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    // Only one frame of the three-second clip has played, so the source is still busy and has to
    // be stopped before it takes the new clip.
    panel->ShowTalking("", second);
    EXPECT_EQ(Exactly(log, "DialogueSystem:ShowTalking(原来声音在播放，先停止)"), 1);
    EXPECT_EQ(source->clip, second);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(roleStarts, 2);
    // Longer than the second clip but shorter than the first, so silence here also shows that the
    // first one did not go on playing.
    Seconds(1.2);
    EXPECT_FALSE(source->isPlaying());

    // A line with text is a user line: its clip is not played.
    panel->ShowTalking("你好", first);
    // The source still holds the clip of the last role line, which shows that the one passed with
    // the text was ignored.
    EXPECT_EQ(source->clip, second);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(roleStarts, 2);
    // Neither text nor clip: nothing at all.
    panel->ShowTalking("", nullptr);
    EXPECT_EQ(roleStarts, 2);
}

TEST_F(DialogueSystemTest, MicrophoneModeColoursByLoudFramesAndEndsWithoutADeviceAfterFiveSeconds) {
    Open();
    // Has to follow Open(), since loading the panel sets this to true.
    Global::bASRValid = false;
    UserLine("一二三四五");
    EXPECT_EQ(Exactly(log, "AudioVisualization::StartCheck"), 1);
    EXPECT_EQ(Exactly(log, "DialogueSystem::StarRecording"), 0) << "the turn only arms the check";
    // The event belongs to this panel's own audioVisual, unlike the static recogniser events, so
    // it is raised through the instance.
    panel->audioVisual->onAudioVolumeEvent.Raise(0.f);
    EXPECT_EQ(Coloured(), 0) << "quiet";
    panel->audioVisual->onAudioVolumeEvent.Raise(0.5f);
    EXPECT_EQ(Coloured(), 1) << "a fresh highlighter finishes its first character at once";
    // Volume colours more slowly than reports do: after four more loud frames the total is only 2.
    for (int i = 0; i < 4; ++i) panel->audioVisual->onAudioVolumeEvent.Raise(0.5f);
    EXPECT_EQ(Coloured(), 2);
    // No microphone: the check times out 5 s after it started.
    Seconds(3.9);
    EXPECT_EQ(Exactly(log, "AudioVisualization::Timeout"), 0);
    // The 61 frames and 3.9 s came to about 4.9 s; this step passes the five-second limit.
    Seconds(0.2);
    EXPECT_EQ(Exactly(log, "AudioVisualization::Timeout"), 1);
    EXPECT_EQ(Exactly(log, "AudioVisualization::StopCheck"), 1);
    // The timeout ends the turn like any other end, so the rest of the line is coloured and the
    // completion delay passes before spoken counts it.
    Seconds(0.5);
    EXPECT_EQ(spoken, 1);
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

// The label's insets follow the screen's orientation, by device kind.
TEST_F(DialogueSystemTest, LabelInsetsFollowTheOrientationOnTheNextFrame) {
    // w and h describe the portrait screen; swapping them later gives the same device in
    // landscape. The last two numbers are the side insets expected in each orientation.
    struct Case {
        const char* name;
        int w, h;         // the screen at the start
        float portrait, landscape;
    } cases[] = {{"phone", 1080, 1920, 60, 600}, {"tablet", 1200, 1920, 200, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Open() so that the panel already starts with this screen and its portrait
        // insets.
        UseDevice("ChineseSimplified", c.w, c.h);
        Open();
        RectTransform* label = static_cast<RectTransform*>(text->transform());
        EXPECT_FLOAT_EQ(label->offsetMin().x, c.portrait);
        // The right inset is negative because offsetMax is measured from the right anchor, and
        // moving inwards from there goes left.
        EXPECT_FLOAT_EQ(label->offsetMax().x, -c.portrait);
        const float bottom = label->offsetMin().y, top = label->offsetMax().y;
        UseDevice("ChineseSimplified", c.h, c.w);
        EXPECT_FLOAT_EQ(label->offsetMin().x, c.portrait) << "until the next frame";
        // The insets are applied by the panel's own frame, not by the change of screen, so the old
        // value holds until this runs.
        Frames(1);
        EXPECT_FLOAT_EQ(label->offsetMin().x, c.landscape);
        EXPECT_FLOAT_EQ(label->offsetMax().x, -c.landscape);
        // Only the horizontal insets change with the orientation; the vertical ones must keep the
        // values taken before the turn.
        EXPECT_FLOAT_EQ(label->offsetMin().y, bottom);
        EXPECT_FLOAT_EQ(label->offsetMax().y, top);
        // Another landscape size changes nothing.
        label->set_offsetMin({1, bottom});
        UseDevice("ChineseSimplified", c.h + 100, c.w);
        Frames(1);
        EXPECT_FLOAT_EQ(label->offsetMin().x, 1);
        // Back to portrait is a real change of orientation, so this time the marker is replaced.
        UseDevice("ChineseSimplified", c.w, c.h);
        Frames(1);
        EXPECT_FLOAT_EQ(label->offsetMin().x, c.portrait);
    }
}

}  // namespace
}  // namespace wl::test
