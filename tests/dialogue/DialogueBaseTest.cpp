/*
 * Runs a placed story model against the real dialogue panel and checks how animator, lines and
 * panel pass control round. Clip events call Speaking and End by name; Speaking gives the line at
 * index to the panel, and the end of a user turn comes back as UserSpeakOver, which sets Next and
 * lets the story leave its waiting state. The fixture needs Build, then Place, then optionally
 * Story, and the first frame after Place starts the dialogue. Other cases cover scaling the
 * placement, destroying the model mid-line and reading lines from scene content.
 */
#include "dialogue/DialogueBase.h"

#include <memory>
#include <string>

#include "dialogue/AudioVisualization.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/VertexColorCycler.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorControllerJson.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/PanelSceneTest.h"

namespace wl::test {
namespace {

// A story that asks for three lines: a role line, then a user line it waits on ("Next"), then
// the end. Each state's clip calls the dialogue by name.
constexpr const char* kStory = R"({
  "parameters": [{"name": "Next", "type": "bool", "default": false}],
  "states": [
    {"name": "Hello", "clip": {"name": "Hello", "length": 1,
      "events": [{"time": 0, "function": "Speaking"}]}},
    {"name": "Read", "clip": {"name": "Read", "length": 1,
      "events": [{"time": 0, "function": "Speaking"}]}},
    {"name": "Bye", "clip": {"name": "Bye", "length": 1,
      "events": [{"time": 0.5, "function": "End"}]}}],
  "transitions": [
    {"from": "Hello", "to": "Read", "exitTime": 1},
    {"from": "Read", "to": "Bye", "exitTime": 1,
     "conditions": [{"parameter": "Next", "mode": "true"}]}]})";

// The panel, and a placed story model below its placement object.
class DialogueBaseTest : public PanelSceneTest {
protected:
    // The AR scene with its panel, started; the model is placed later.
    void Build(bool withPanel = true) {
        if (withPanel) LoadWithPrefab("Panels/DialoguePanel");
        else Engine::Instance().scenes().Activate("T", nlohmann::json::array());
        // This frame starts the panel, which loads the settings into Global. A test that changes
        // Global must do so after Build(), or the loaded values replace its own.
        Frames(1);
    }
    // Puts the tree together outside the scene and hands it over last with AddRoot, so the
    // dialogue starts with its lines already set. The raw pointers stay borrowed from the scene
    // and dangle once root is destroyed.
    void Place() {
        auto placed = std::make_unique<GameObject>("Placed");
        auto model = std::make_unique<GameObject>("shark");
        dialogue = model->AddComponent<DialogueBase>();
        animator = model->AddComponent<Animator>();
        // 8000 samples at 8000 Hz make a voice of one second, as long as the Hello clip.
        voice = AudioClip::Create("hello", 8000, 1, 8000);
        dialogue->dialogureInfos = {{voice, "", voice, ""},
                                    {nullptr, "小明去上学。", nullptr, "The cat."},
                                    {nullptr, "", nullptr, ""}};
        dialogue->onBaseEndEvent.Subscribe([this] { ++ended; });
        dialogue->onRoleSpeakStartEvent.Subscribe([this] { ++roleStarts; });
        placed->AddChild(std::move(model));
        root = Engine::Instance().scene()->AddRoot(std::move(placed));
    }
    // Needs the animator that Place() creates. Tests that skip this have no controller, so they
    // call Speaking() themselves. A failed assertion here leaves only this helper, not the calling
    // test.
    void Story() {
        auto read = AnimatorControllerJson::Parse(kStory, [](const std::string&) { return nullptr; });
        ASSERT_TRUE(read.ok()) << read.error();
        animator->SetController(read.value());
    }
    // Goes through dialogue, so it works only between Place() and the destruction of root.
    DialogueSystem* Panel() const { return dialogue->dialogueSystem.Get(); }
    Text* Line() const { return Panel()->dialogureText.Get(); }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }

    DialogueBase* dialogue = nullptr;
    Animator* animator = nullptr;
    GameObject* root = nullptr;
    std::shared_ptr<AudioClip> voice;
    int ended = 0;
    int roleStarts = 0;
};

TEST_F(DialogueBaseTest, StoryPlaysARoleLineWaitsOnTheUserLineAndEnds) {
    Build();
    Place();
    Story();
    Frames(1);
    EXPECT_EQ(Exactly(log, "DialogueBase::Start(Find 1 animator)"), 1);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Exactly(log, "index = 0"), 1);
    EXPECT_EQ(roleStarts, 1) << "forwarded from the panel";
    EXPECT_TRUE(Panel()->audioSource->isPlaying());
    EXPECT_EQ(Panel()->audioSource->clip, voice);

    Seconds(1.1);
    EXPECT_EQ(State(), "Read");
    EXPECT_EQ(Exactly(log, "index = 1"), 1);
    EXPECT_EQ(Exactly(log, "ShowTalking:小明去上学。"), 1);
    EXPECT_FALSE(animator->GetBool("Next"));
    Seconds(5);
    EXPECT_EQ(State(), "Read") << "the story waits for the child";

    // The recogniser's text, then its end: the line is coloured and the story goes on.
    AudioVisualization::onAudioAsrEvent.Raise("小明去");
    AudioVisualization::onAudioEndEvent.Raise();
    // Half a second covers colouring the remaining characters, one a frame, and the 0.2 s delay
    // before the panel reports the turn over.
    Seconds(0.5);
    EXPECT_EQ(Exactly(log, "DialogueBase:UserSpeakOver"), 1);
    EXPECT_TRUE(animator->GetBool("Next"));
    Seconds(0.1);
    EXPECT_EQ(State(), "Bye");
    // Bye fires End at 0.5 s, not at its start, so the event needs this further wait.
    Seconds(0.6);
    EXPECT_EQ(Exactly(log, "DialogueBase:End"), 1);
    EXPECT_EQ(ended, 1);
    // End speaks no line, so index keeps the count of the two lines spoken.
    EXPECT_EQ(dialogue->index, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DialogueBaseTest, LinesAreChosenByLanguageAndTheLastOneOnlyLogs) {
    Build();
    Place();
    Frames(1);
    Global::language = Language::EN;
    dialogue->dialogureInfos = {{nullptr, "你好", voice, ""}};  // English: a role line
    dialogue->Speaking();
    EXPECT_EQ(roleStarts, 1);
    EXPECT_EQ(Exactly(log, "ShowTalking:你好"), 0);
    EXPECT_EQ(dialogue->index, 1);
    // With one line in the list, index 1 is already past the end. Both calls log it and leave it
    // there, which gives the two log entries.
    dialogue->Speaking();
    dialogue->Speaking();
    EXPECT_EQ(Exactly(log, "index = 1"), 2);
    EXPECT_EQ(dialogue->index, 1) << "stays at the number of lines";

    // Any other language: no text and no voice, yet the line counts.
    Global::language = static_cast<Language>(2);
    // Goes back to the line whose English voice played above, so an unchanged roleStarts shows
    // that the language alone suppressed it.
    dialogue->index = 0;
    dialogue->Speaking();
    EXPECT_EQ(roleStarts, 1);
    EXPECT_EQ(dialogue->index, 1);
}

TEST_F(DialogueBaseTest, WithoutAPanelTheStoryPlaysAndCountsItsLines) {
    Build(false);
    Place();
    Story();
    Frames(1);
    EXPECT_EQ(dialogue->dialoguePanel.Get(), nullptr);
    // Hello's event has advanced index from 0 to 1 although no panel could take the line; Read's
    // event makes it 2 after a second.
    EXPECT_EQ(dialogue->index, 1);
    Seconds(1.1);
    EXPECT_EQ(dialogue->index, 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DialogueBaseTest, SkippingThreeSecondsInReleasesTheStory) {
    Build();
    Place();
    Frames(1);
    // Selects the user line directly, without playing the story up to it.
    dialogue->index = 1;
    dialogue->Speaking();
    Seconds(3);
    Tap("icoImg");
    EXPECT_EQ(Exactly(log, "DialogueSystem::AudioEndProcess"), 1);
    Seconds(0.4);
    EXPECT_EQ(Exactly(log, "DialogueBase:UserSpeakOver"), 1);
}

TEST_F(DialogueBaseTest, PinchingScalesThePlacedModelWithinItsBounds) {
    Build();
    Place();
    dialogue->bScale = true;
    Frames(1);
    // The scale belongs to the placement object above the model, so the checks look at root and
    // not at the model.
    Transform* placed = root->transform();
    Input::SetFinger(0, {100, 500}, true);
    Input::SetFinger(1, {300, 500}, true);
    Frames(1);
    // Two fingers 200 pixels apart only set the starting distance; a change needs a previous frame
    // to compare with.
    EXPECT_EQ(placed->localScale, (Vector3{1, 1, 1})) << "the second finger's first frame";
    Input::SetFinger(1, {250, 500}, true);
    Frames(1);
    EXPECT_FLOAT_EQ(placed->localScale.x, 0.5f) << "50 pixels closer with factor 100";
    EXPECT_FLOAT_EQ(placed->localScale.z, 0.5f);
    // The distance falls from 150 to 100, another -0.5, which would take 0.5 down to 0; the lower
    // bound stops it at 0.3.
    Input::SetFinger(1, {200, 500}, true);
    Frames(1);
    EXPECT_FLOAT_EQ(placed->localScale.y, 0.3f);
    // Spreading from 100 to 1900 pixels would add 18, so the upper bound of 3 applies.
    Input::SetFinger(1, {2000, 500}, true);
    Frames(1);
    EXPECT_FLOAT_EQ(placed->localScale.x, 3.f);

    // One finger, or scaling off: nothing.
    Input::SetFinger(1, {2000, 500}, false);
    Frames(1);
    Input::SetFinger(0, {900, 500}, true);
    Frames(1);
    EXPECT_FLOAT_EQ(placed->localScale.x, 3.f);
}

TEST_F(DialogueBaseTest, ScaleToTweensThePlacementInHalfASecond) {
    Build();
    Place();
    Frames(1);
    dialogue->ScaleTo(2);
    Seconds(0.25);
    // Strict bounds halfway through tell a gradual change from a jump; 0.55 s in all is then past
    // the end of the tween.
    EXPECT_GT(root->transform()->localScale.x, 1.f);
    EXPECT_LT(root->transform()->localScale.x, 2.f);
    Seconds(0.3);
    EXPECT_EQ(root->transform()->localScale, (Vector3{2, 2, 2}));
}

TEST_F(DialogueBaseTest, DestroyingTheModelMidLineStopsTheRecogniserAndHidesThePanel) {
    Build();
    Place();
    Frames(1);
    // Kept in a local because Panel() reads through dialogue, which is destroyed together with
    // root.
    DialogueSystem* panel = Panel();
    int spokenAfter = 0;
    dialogue->index = 1;
    dialogue->Speaking();
    Seconds(1.1);
    panel->onSpeakOverEvent.Subscribe([&] { ++spokenAfter; });
    Destroy(root);
    Frames(1);
    EXPECT_EQ(Exactly(log, "DialogueSystem::AudioEndProcess"), 1);
    EXPECT_EQ(Exactly(log, "AudioVisualization::StopRecording"), 2) << "the turn's end, then the stop";
    Seconds(0.5);
    // The panel outlives the model and still finishes its turn, so this subscriber hears the end
    // while the dialogue does not.
    EXPECT_EQ(spokenAfter, 1);
    EXPECT_EQ(Exactly(log, "DialogueBase:UserSpeakOver"), 0) << "no longer subscribed";
    for (auto& c : Find("Canvas/Dialogue Panel")->children()) EXPECT_FALSE(c->activeSelf());
}

TEST_F(DialogueBaseTest, InMicrophoneModeTheDialogueStartsTheRecordingAtOnce) {
    Build();
    Global::bASRValid = false;  // after the panel loaded the settings
    Place();
    Frames(1);
    EXPECT_EQ(Exactly(log, "DialogueSystem::StarRecording"), 1);
    // No line was shown, yet the skip picture's five seconds have run, counted from the recording
    // that the dialogue started itself.
    Seconds(5.1);
    EXPECT_TRUE(Panel()->bSkip);
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

// The lines as story content gives them: each field optional, voices by resource path, and a
// name that a line does not have is an error that names it.
TEST_F(DialogueBaseTest, LinesReadFromContentWithTheirVoices) {
    // Must come before the scene is activated, because the voice paths are resolved against this
    // root while the fields are read.
    AssetPaths::SetRoot(std::string(WORDLARK_DEFAULT_ROOT) + "/samples");
    auto scene = [](const char* lines) {
        return nlohmann::json::parse(std::string(R"({"objects": [{"name": "shark", "components": [
            {"type": "DialogueBase", "fields": {"dialogureInfos": )") + lines + "}}]}]}");
    };
    Engine::Instance().scenes().Activate("T", scene(R"([
        {"audioClip_cn": "voices/cat-zh", "audioClip_en": "voices/cat-en"},
        {"text_cn": "小猫坐在垫子上。", "text_en": "The cat sat on the mat."}, {}])"));
    EXPECT_EQ(Errors(), 0);
    auto* read = Find("shark")->GetComponent<DialogueBase>();
    // The empty object still counts as a line, so three entries give three lines.
    ASSERT_EQ(read->dialogureInfos.size(), 3u);
    ASSERT_NE(read->dialogureInfos[0].audioClip_cn, nullptr);
    EXPECT_EQ(read->dialogureInfos[0].audioClip_cn->name, "cat-zh");
    EXPECT_EQ(read->dialogureInfos[0].audioClip_en->name, "cat-en");
    EXPECT_TRUE(read->dialogureInfos[0].text_cn.empty());
    EXPECT_EQ(read->dialogureInfos[1].text_en, "The cat sat on the mat.");
    EXPECT_EQ(read->dialogureInfos[1].audioClip_cn, nullptr);

    // Each row pairs faulty content with the text its error must contain: the unknown field, the
    // path to the wrong value, or the missing voice.
    struct Bad {
        const char* lines;
        const char* names;
    } bad[] = {{R"([{"text_cn": "你好", "voice": "x"}])", "'voice'"},
               {R"([{"text_en": 7}])", "dialogureInfos[0].text_en"},
               {R"([{"audioClip_en": "voices/none"}])", "voices/none"},
               {R"(["你好"])", "dialogureInfos[0]"}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.lines);
        // A fresh capture for each row keeps an earlier row's error from satisfying this one.
        LogCapture lines;
        Engine::Instance().scenes().Activate("T", scene(b.lines));
        bool named = false;
        for (const auto& [level, line] : lines.Lines())
            named = named || (level == LogLevel::Error && line.find(b.names) != std::string::npos);
        EXPECT_TRUE(named);
    }
}

}  // namespace
}  // namespace wl::test
