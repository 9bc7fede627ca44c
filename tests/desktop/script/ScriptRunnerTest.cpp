/*
 * Runs scripts over the real engine loop at 60 frames a second and checks the status, the stderr
 * text and the number of frames used. Each call of the frame callback ticks the engine once, then
 * plays the event planned for that frame: a log line, a lamp switched on, or the app quitting. The
 * tests choose these through logAt, lightAt and quitAt before they call Run, and read frames and
 * err afterwards.
 */
#include "platform/desktop/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/script/StandardScriptCommands.h"
#include "platform/engine/runtime/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/Time.h"

namespace wl::test {
namespace {

// A runner over the real frame loop; the app "quits" at a chosen frame.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Engine::Instance().scenes().Activate(
            "Here", nlohmann::json::parse(R"([{"name": "Lamp", "active": false}])"));
    }
    void TearDown() override { Engine::Instance().Reset(); }
    int Run(const std::string& script) {
        ScriptRunner runner(Engine::Instance(), [this] {
            Engine::Instance().Tick(1.f / 60.f);
            ++frames;
            if (frames == logAt) Log::Info("ping at the chosen frame");
            // The lamp starts inactive, so the lookup passes false to find it all the same.
            if (frames == lightAt) Engine::Instance().scene()->Find("Lamp", false)->SetActive(true);
            // Returning false tells the runner that the app has quit; with quitAt at -1 that does
            // not happen.
            return frames != quitAt;
        });
        StandardScriptCommands::Install(runner);
        runner.onStep = onStep;
        testing::internal::CaptureStderr();
        int status = runner.Run(script, "t.wls");
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    // Counts across runs, so a test that runs several scripts must set it to zero before each, or
    // the planned frames have already passed.
    int frames = 0;
    int logAt = -1;
    int quitAt = -1;
    int lightAt = -1;
    std::function<void(int, int, const std::string&, const std::string&)> onStep;
    std::string err;
};

TEST_F(ScriptRunnerTest, ExpectationsDecideTheStatusAndNameTheFailedLine) {
    // \"ping\" comes at frame 10 (about 0.17 s) and the lamp lights at frame 20 (about 0.33 s).
    // Waits of 1 or 2 s therefore succeed, while 0.1 s is only 6 frames and fails. In the script
    // with two marks, the second puts the ping behind it, so expect-no-log passes. The two upper
    // limits agree: 3600 s at 60 frames a second is 216000 frames.
    struct Case {
        const char* script;
        int status;
        const char* stderrPart;
    } cases[] = {
        {"wait 0.5\nexpect-scene Here\n", 0, ""},
        {"wait 0.5\nexpect-scene There\n", 1, "t.wls:2: expect-scene There: scene is \"Here\""},
        {"until-log \"ping\" 2\nexpect-log \"ping\"\n", 0, ""},
        {"mark\nuntil-log \"ping\" 2\nmark\nexpect-no-log \"ping\"\n", 0, ""},
        {"until-log \"never\" 0.5\n", 1, "t.wls:1: until-log \"never\" 0.5: no log line"},
        {"wait 1\nfly away\n", 1, "t.wls:2: fly away: unknown command 'fly'"},
        {"expect-scene\n", 1, "wrong number of arguments"},
        {"wait soon\n", 1, "'soon' is not a number"},
        {"wait inf\n", 1, "'inf' is not a number"},
        {"wait -1\n", 1, "t.wls:1: wait -1: '-1' is out of range (0 to 3600)"},
        {"until-log \"ping\" 1e300\n", 1, "'1e300' is out of range"},
        {"frames 1e20\n", 1, "'1e20' is out of range (0 to 216000)"},
        {"frames 2.5\n", 1, "'2.5' is not a whole number"},
        {"frames 0x10\n", 1, "'0x10' is not a number"},
        {"until-active Lamp true 1\nexpect-active Lamp true\n", 0, ""},
        {"until-active Lamp false 1\n", 0, ""},
        {"until-active Lamp true 0.1\n", 1, "t.wls:1: until-active Lamp true 0.1: \"Lamp\" is not active"},
        {"until-active Nobody true 1\n", 1, "\"Nobody\" is not active after 1 s"},
        {"until-active Lamp lit\n", 1, "expected true or false"},
        {"expect-no-object Candle\n", 0, ""},
        {"expect-no-object Lamp\n", 1, "expect-no-object Lamp: it exists, inactive"},
    };
    for (const auto& c : cases) {
        // The framework calls SetUp once per test, so each case calls it again to get an unlit
        // lamp.
        SetUp();
        frames = 0;
        logAt = 10;
        lightAt = 20;
        EXPECT_EQ(Run(c.script), c.status) << c.script;
        EXPECT_NE(err.find(c.stderrPart), std::string::npos) << c.script << " -> " << err;
    }
}

TEST_F(ScriptRunnerTest, ABadLineStopsTheScriptBeforeAnyFrameRuns) {
    EXPECT_EQ(Run("wait 5\nnonsense\n"), 1);
    EXPECT_EQ(frames, 0);
}

TEST_F(ScriptRunnerTest, AnAppThatQuitsEndsTheRunWithTheExpectationsSoFar) {
    quitAt = 30;
    // The first wait takes 6 frames and the second would take 600, so the app quits inside it. The
    // last line would fail but is not reached, and the status stays 0.
    EXPECT_EQ(Run("wait 0.1\nexpect-scene Here\nwait 10\nexpect-scene Never\n"), 0);
    EXPECT_EQ(frames, 30);
}

// Steps are counted before the run, announced as they begin, and a failure names the one it
// fell in; lines before the first step belong to none.
TEST_F(ScriptRunnerTest, StepsAreAnnouncedInOrderAndAFailureNamesItsStep) {
    // In the second script the total is 3 although the third step is not reached. In the last one
    // the failure comes before the step, so nothing is announced.
    struct Case {
        const char* script;
        int status;
        std::vector<std::string> announced;
        const char* stderrPart;
    } cases[] = {
        {"step a \"First\"\nwait 0.1\nstep b \"Second\"\nwait 0.1\n", 0,
         {"1/2 a First", "2/2 b Second"}, ""},
        {"step a \"First\"\nstep b \"Second\"\nexpect-scene There\nstep c \"Third\"\n", 1,
         {"1/3 a First", "2/3 b Second"}, "failed in step 2/3 (b): Second"},
        {"expect-scene There\nstep a \"First\"\n", 1, {}, "t.wls:1: expect-scene There"},
    };
    for (const auto& c : cases) {
        SetUp();
        frames = 0;
        std::vector<std::string> announced;
        // Captures this round's vector by reference, so it has to be set anew before every Run.
        onStep = [&](int i, int n, const std::string& name, const std::string& text) {
            announced.push_back(std::to_string(i) + "/" + std::to_string(n) + " " + name + " " +
                                text);
        };
        EXPECT_EQ(Run(c.script), c.status) << c.script;
        EXPECT_EQ(announced, c.announced) << c.script;
        EXPECT_NE(err.find(c.stderrPart), std::string::npos) << c.script << " -> " << err;
        if (c.announced.empty()) {
            EXPECT_EQ(err.find("failed in step"), std::string::npos) << err;
        }
    }
}

TEST_F(ScriptRunnerTest, WaitAndFramesAdvanceVirtualTimeExactly) {
    double start = Time::time();
    // 60 frames for the second and 30 more make 90, which is 1.5 s of virtual time.
    EXPECT_EQ(Run("wait 1\nframes 30\n"), 0);
    EXPECT_EQ(frames, 90);
    EXPECT_NEAR(Time::time() - start, 1.5, 1e-6);
}

}  // namespace
}  // namespace wl::test
