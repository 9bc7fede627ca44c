/*
 * Sends speech results to SpeechKitHelper by operation name and checks what comes out on two
 * sides: the log lines, and the three callbacks, whose texts the fixture gathers in relayed. The
 * timer test counts time in frames of 1/60 s. The last test calls the helper's own methods and
 * expects neither a log line nor a callback.
 */
#include "dialogue/SpeechKitHelper.h"

#include <string>
#include <vector>

#include "platform/engine/core/Registry.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

class SpeechKitHelperTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpeechKitHelper::Register(Registry::Instance());
        auto go = std::make_unique<GameObject>("SpeechKit");
        helper = go->AddComponent<SpeechKitHelper>();
        scene->AddRoot(std::move(go));
        helper->OnError = [this](const std::string& e) { relayed.push_back("error " + e); };
        helper->OnPart = [this](const std::string& t) { relayed.push_back("part " + t); };
        helper->OnCompleted = [this](const std::string& t) { relayed.push_back("done " + t); };
        Frames(1);
    }
    // Calls as the native plug-in makes them: by name, with a text.
    void Native(const std::string& op, const std::string& arg) {
        // The call has to find an operation of that name, so a misspelt or unregistered one fails
        // here instead of passing unseen.
        ASSERT_TRUE(Registry::Instance().Call(*helper, op, Arg::Text(arg)));
    }
    int Count(const std::string& line) const {
        int n = 0;
        // Whole lines are compared, so the expected text must include the level letter in front,
        // as in "I OnNoVoicetimeout".
        for (const auto& l : lines) n += l == line;
        return n;
    }
    SpeechKitHelper* helper = nullptr;
    std::vector<std::string> relayed;
};

TEST_F(SpeechKitHelperTest, CallbacksLogAWarningAndRelayWithPartsStripped) {
    Native("OnSpeechPart", "小明，去 上学");
    Native("OnSpeechCompleted", "小明去上学。");
    Native("OnSpeechError", "E42");
    // A part loses its comma and space before it is relayed, while a completed text keeps its full
    // stop. The log still shows the part as it arrived.
    EXPECT_EQ(relayed, (std::vector<std::string>{"part 小明去上学", "done 小明去上学。", "error E42"}));
    EXPECT_EQ(Count("W SpeechKitHelper::OnSpeechPart(小明，去 上学)"), 1);
    EXPECT_EQ(Count("W SpeechKitHelper::OnSpeechCompleted(小明去上学。)"), 1);
    EXPECT_EQ(Count("W SpeechKitHelper::OnSpeechError(E42)"), 1);

    // Unset callbacks: only the warning.
    helper->OnPart = nullptr;
    Native("OnSpeechPart", "x");
    EXPECT_EQ(relayed.size(), 3u);
}

TEST_F(SpeechKitHelperTest, EveryPartRestartsTheNoVoiceTimer) {
    Native("OnSpeechPart", "a");
    Frames(120);
    Native("OnSpeechPart", "ab");  // 2 s in: the timer starts again
    // 290 frames, about 4.8 s, have now passed since the first part but only 2.8 s since the
    // second, so a timer left from the first would have fired.
    Frames(170);
    EXPECT_EQ(Count("I OnNoVoicetimeout"), 0);
    Frames(11);
    EXPECT_EQ(Count("I OnNoVoicetimeout"), 1) << "3 s after the last part";
    Frames(300);
    EXPECT_EQ(Count("I OnNoVoicetimeout"), 1);

    helper->timeoutForNoVoice = 0;
    Native("OnSpeechPart", "abc");
    Frames(300);
    EXPECT_EQ(Count("I OnNoVoicetimeout"), 1) << "no timer when not above 0";
}

TEST_F(SpeechKitHelperTest, ThisPlatformHasNoServiceAndNoAuthorisation) {
    helper->Initialized();
    helper->StartSpeech();
    helper->StopSpeech();
    helper->GoAPPSetting();
    EXPECT_FALSE(helper->HasMicroPhoneAuthorization());
    EXPECT_FALSE(helper->HasSpeechAuthorization());
    EXPECT_TRUE(relayed.empty());
    EXPECT_FALSE(helper->IsInvoking());
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace wl::test
