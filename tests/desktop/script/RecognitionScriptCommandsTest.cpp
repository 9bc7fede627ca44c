/*
 * Plays short scripts through a ScriptRunner that carries just the recognition commands, then
 * checks what they left in a ScriptedRecognition. Run keeps the runner's stderr in err and returns
 * its status, so a test looks either at the answers it can Take, kind by kind, or at the error
 * text. The answers object belongs to the fixture and outlives each run.
 */
#include "platform/desktop/script/RecognitionScriptCommands.h"

#include <gtest/gtest.h>

#include "platform/desktop/device/ScriptedRecognition.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/engine/runtime/Engine.h"

namespace wl::test {
namespace {

class RecognitionScriptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Engine::Instance().scenes().Activate("Here", nlohmann::json::array());
    }
    void TearDown() override { Engine::Instance().Reset(); }
    // A null target stands for an app without recognisers. The commands get it through a callback,
    // so a script can be installed either way.
    int Run(const std::string& script, ScriptedRecognition* target) {
        ScriptRunner runner(Engine::Instance(), [] {
            Engine::Instance().Tick(1.f / 60.f);
            return true;
        });
        RecognitionScriptCommands::Install(runner, [target] { return target; });
        testing::internal::CaptureStderr();
        int status = runner.Run(script, "t.wls");
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    ScriptedRecognition answers;
    std::string err;
};

TEST_F(RecognitionScriptCommandsTest, AnswersQueueInScriptOrderPerKind) {
    // A letter takes six values: text, confidence, x, y, width, height, so these twelve make one
    // answer of two items. Letters and ocr lines alternate to show that each kind keeps its own
    // order.
    ASSERT_EQ(Run("letters-answer \"C\" 0.9 0 0 20 30 \"A\" 0.5 30 1.5 20 30\n"
                  "ocr-answer \"the\" \"cat\"\n"
                  "letters-fail\n"
                  "ocr-fail\n"
                  "ocr-answer\n",
                  &answers),
              0)
        << err;
    using Kind = ScriptedRecognition::Kind;
    auto a = answers.Take(Kind::Letters);
    ASSERT_TRUE(a && !a->failure);
    ASSERT_EQ(a->items.size(), 2u);
    EXPECT_EQ(a->items[1].text, "A");
    EXPECT_FLOAT_EQ(a->items[1].confidence, 0.5f);
    EXPECT_FLOAT_EQ(a->items[1].x, 30);
    EXPECT_FLOAT_EQ(a->items[1].y, 1.5f);
    EXPECT_FLOAT_EQ(a->items[1].w, 20);
    EXPECT_FLOAT_EQ(a->items[1].h, 30);
    auto fail = answers.Take(Kind::Letters);
    ASSERT_TRUE(fail);
    EXPECT_TRUE(fail->failure);
    // Two letters lines were queued and both are taken, so this finds nothing although the ocr
    // entries still wait.
    EXPECT_FALSE(answers.Take(Kind::Letters));

    auto lines = answers.Take(Kind::Handwriting);
    ASSERT_TRUE(lines && !lines->failure);
    ASSERT_EQ(lines->items.size(), 2u);
    EXPECT_EQ(lines->items[0].text, "the");
    EXPECT_EQ(lines->items[1].text, "cat");
    EXPECT_TRUE(answers.Take(Kind::Handwriting)->failure);
    auto none = answers.Take(Kind::Handwriting);  // a picture with no lines at all
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->failure);
    EXPECT_TRUE(none->items.empty());
}

TEST_F(RecognitionScriptCommandsTest, MalformedAnswersFailTheScript) {
    // Each script breaks one rule: five values instead of six, a word for a number, a huge width,
    // an argument where none is taken.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"letters-answer \"C\" 0.9 0 0 20\n", "TEXT CONF X Y W H"},
        {"letters-answer \"C\" high 0 0 20 30\n", "'high' is not a number"},
        {"letters-answer \"C\" 0.9 0 0 1e9 30\n", "out of range"},
        {"ocr-fail now\n", "wrong number of arguments"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script, &answers), 1) << c.script;
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
    // A refused line queues nothing, not even the values read before the bad one.
    EXPECT_EQ(answers.Pending(ScriptedRecognition::Kind::Letters), 0u);
    EXPECT_EQ(Run("ocr-fail\n", nullptr), 1);
    EXPECT_NE(err.find("no recognisers"), std::string::npos) << err;
}

}  // namespace
}  // namespace wl::test
