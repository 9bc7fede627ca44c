/*
 * Runs short scripts against a simulated AR device and checks what the engine's AR components make
 * of them. A script line becomes a command, the command changes the simulation or taps the screen,
 * and engine ticks carry the effect to the plane manager and to a component that records taps. The
 * simulation and the engine outlive a single Run, so several scripts in one test build on each
 * other. Wrong scripts must end with status 1 and a message on stderr that names the mistake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/script/ArScriptCommands.h"
#include "platform/desktop/script/ScriptRunner.h"
#include "platform/desktop/script/StandardScriptCommands.h"
#include "platform/engine/input/Input.h"
#include "platform/services/ar/ArPlane.h"
#include "platform/services/ar/ArPlaneManager.h"
#include "platform/services/ar/ArRaycastManager.h"
#include "platform/services/ar/ArSession.h"
#include "tests/support/ArSimTest.h"

namespace wl::test {
namespace {

// Where a lifted finger meets a plane, as plane search does it: the nearest hit, its plane's
// size and the mean of its extents.
class TapRecorder : public Component {
    WL_COMPONENT(TapRecorder, Component)
public:
    struct Tap {
        Vector3 position;
        std::string plane;  // empty: no hit
        float size = 0;
    };
    // One entry for each lifted finger, misses included, so the size of the list also tells how
    // many taps arrived.
    std::vector<Tap> taps;
    // Acts only in the frame where the first touch ends; the frames while it is down add nothing.
    // It looks up the raycast and plane managers on its own object, so they must sit beside it.
    void Update() override {
        if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Ended) return;
        std::vector<ArRaycastHit> hits;
        Tap tap;
        if (GetComponent<ArRaycastManager>()->Raycast(Input::GetTouch(0).position, hits)) {
            tap.position = hits[0].pose.position;
            // The hit carries only an id. If the manager has no plane for it, the tap keeps its
            // position but no name.
            if (ArPlane* p = GetComponent<ArPlaneManager>()->GetPlane(hits[0].trackableId)) {
                tap.plane = p->data().name;
                tap.size = (p->size().x + p->size().y) * 0.5f;
            }
        }
        taps.push_back(tap);
    }
};

class ArScriptCommandsTest : public ArSimTest {
protected:
    // The base class is set up first, since the objects are added to what it and Make prepare.
    void SetUp() override {
        ArSimTest::SetUp();
        Make();
        GameObject* origin = AddObject("Origin");
        origin->AddComponent<ArSession>();
        planes = origin->AddComponent<ArPlaneManager>();
        origin->AddComponent<ArRaycastManager>();
        recorder = origin->AddComponent<TapRecorder>();
    }
    // Each call has a new runner with both command sets installed. err holds the output of the
    // latest call only, ready for the failure messages.
    int Run(const std::string& script) {
        ScriptRunner runner(Engine::Instance(), [] {
            // Each frame the script asks for moves the engine on by a fixed 1/60 s, however long
            // the frame really takes.
            Engine::Instance().Tick(1.f / 60.f);
            return true;
        });
        StandardScriptCommands::Install(runner);
        ArScriptCommands::Install(runner, [this] { return sim.get(); });
        // gtest allows one stderr capture at a time, so it has to be fetched again before the next
        // Run starts another.
        testing::internal::CaptureStderr();
        const int status = runner.Run(script, "ar.wls");
        err = testing::internal::GetCapturedStderr();
        return status;
    }
    // The names come in the manager's own order, and the tests compare that order too.
    std::vector<std::string> PlaneNames() const {
        std::vector<std::string> out;
        for (ArPlane* p : planes->trackables()) out.push_back(p->data().name);
        return out;
    }
    ArPlaneManager* planes = nullptr;
    TapRecorder* recorder = nullptr;
    std::string err;
};

// A tap on the grown table hits its centre and gives the size factor 1; a tap on the table
// before it has been found hits nothing.
TEST_F(ArScriptCommandsTest, TapPlaneTapsWhereThePlanesCentreIsSeen) {
    ASSERT_EQ(Run("wait 0.5\ntap-plane table\nwait 5\ntap-plane table\n"), 0) << err;
    ASSERT_EQ(recorder->taps.size(), 2u);
    EXPECT_EQ(recorder->taps[0].plane, "") << "not found yet";
    EXPECT_EQ(recorder->taps[1].plane, "table");
    EXPECT_FLOAT_EQ(recorder->taps[1].size, 1.0f);
    EXPECT_TRUE(Near(recorder->taps[1].position, {0, -0.45f, 0.6f}, 2e-3f));
}

TEST_F(ArScriptCommandsTest, PlanesAreAddedGrownAndRemovedByScript) {
    // The shelf has its centre at 0.1, -0.2, 0.9, measures 0.4 by 0.3 and comes with a delay of 2
    // seconds. Waiting 2 is not yet enough; the further second below brings it.
    ASSERT_EQ(Run("plane add shelf 0.1 -0.2 0.9 0.4 0.3 2\n"
                  "wait 2\n"
                  "expect-log \"[ArLayer] session tracking\"\n"),
              0)
        << err;
    EXPECT_EQ(PlaneNames(), std::vector<std::string>{"table"}) << "the shelf comes 2 s after";
    ASSERT_EQ(Run("wait 1\n"), 0) << err;
    EXPECT_EQ(PlaneNames(), (std::vector<std::string>{"table", "shelf"}));
    // The two frames let the new size reach the plane manager before the tap. The recorded size is
    // then (2 + 1.5) / 2 = 1.75.
    ASSERT_EQ(Run("plane grow shelf 2 1.5\nframes 2\ntap-plane shelf\n"), 0) << err;
    ASSERT_EQ(recorder->taps.size(), 1u);
    EXPECT_EQ(recorder->taps[0].plane, "shelf");
    EXPECT_FLOAT_EQ(recorder->taps[0].size, 1.75f);
    ASSERT_EQ(Run("plane remove shelf\nframes 2\n"), 0) << err;
    EXPECT_EQ(PlaneNames(), std::vector<std::string>{"table"});
}

TEST_F(ArScriptCommandsTest, ArChoosesTheNextAnswers) {
    ASSERT_EQ(Run("ar maker-install install-requested installed\nar availability unsupported\n"), 0)
        << err;
    // The answers are handed out one at a time, in the order the script listed them.
    EXPECT_EQ(sim->outcomes().Next("maker-install"), "install-requested");
    EXPECT_EQ(sim->outcomes().Next("maker-install"), "installed");
    EXPECT_EQ(sim->outcomes().Peek("availability"), "unsupported");
}

TEST_F(ArScriptCommandsTest, CameraSwitchesWhatTheCameraSees) {
    ASSERT_EQ(Run("camera " + std::string(WORDLARK_DEFAULT_ROOT) +
                  "/tests/fixtures/camera-red-green-2s.mp4\n"),
              0)
        << err;
    EXPECT_EQ(sim->camera().source().kind, CameraSource::Kind::Video);
}

// The cases share one simulation and run in order. The table is there from the start, so adding it
// again is refused without any wait. The refused additions of "t" leave nothing behind, which is
// why the same id can be used again and again.
TEST_F(ArScriptCommandsTest, MistakesNameWhatIsWrong) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"tap-plane chair\n", "ar.wls:1: tap-plane chair: no plane \"chair\""},
        {"plane grow chair 1 1\n", "no plane \"chair\""},
        {"plane remove chair\n", "no plane \"chair\""},
        {"plane add table 0 0 1 1 1\n", "plane \"table\" exists already"},
        {"plane add \"a b\" 0 0 1 1 1\n", "plane id \"a b\" must be"},
        {"plane add t 0 0 1 0 1\n", "'0' is out of range (0.01 to 1000)"},
        {"plane add t 0 0 1 1 1 -2\n", "'-2' is out of range (0 to 3600)"},
        {"plane add t 0 0 1 1\n", "plane add ID X Y Z SIZE_X SIZE_Z [SECONDS]"},
        {"plane grow table 1\n", "plane grow ID SIZE_X SIZE_Z"},
        {"plane fly table\n", "plane takes add, grow or remove, not \"fly\""},
        {"plane add t 0 0 1 1 high\n", "'high' is not a number"},
        {"plane add behind 0 0 -2 1 1\ntap-plane behind\n", "is not in the camera's view"},
        {"ar speed fast\n", "unknown AR outcome key \"speed\""},
        {"ar install later\n", "\"install\" cannot be \"later\" (answers: installed, declined)"},
        {"ar install\n", "wrong number of arguments"},
        {"camera notes.txt\n", "is neither a picture"},
        {"camera /dev/sda\n", "is not a /dev/videoN device"},
        {"camera /no/such/room.png\n", "camera picture /no/such/room.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        // Only part of the output has to match, so most cases leave out the script name and line
        // that the first one checks.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " gave: " << err;
    }
}

TEST_F(ArScriptCommandsTest, WithoutASimulatedDeviceTheCommandsFail) {
    ScriptRunner runner(Engine::Instance(), [] {
        Engine::Instance().Tick(1.f / 60.f);
        return true;
    });
    // A runner built by hand, because Run would pass the fixture's simulation. The command must
    // report the null device as an error instead of using it.
    ArScriptCommands::Install(runner, [] { return nullptr; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner.Run("tap-plane table\n", "ar.wls"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no simulated AR device"), std::string::npos);
}

}  // namespace
}  // namespace wl::test
