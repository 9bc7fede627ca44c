/*
 * Drives the simulated engine through Services::makerAr, the pointer the app uses, and checks its
 * answers, planes, hits, log lines and camera picture. A test builds a simulation from a JSON
 * block, brings the session up in the order create, configure, resume, and then steps frames. Each
 * step first advances the frame, then runs queued callbacks, then updates the session. What the
 * app would see is read from the engine, while state the app has no call for is read from the
 * simulation behind it. Tests that loop over cases remake the fixture for each case, so no answer
 * or session carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/world/Mesh.h"
#include "platform/services/ar/MakerPlaneVisualizer.h"
#include "platform/services/ar/PlaneVisual.h"
#include "tests/support/ArSimTest.h"

namespace wl::test {
namespace {

using MakerErr = MakerArError;
using CameraAnswer = DesktopPermissions::Answer;

// What each session answer reads as to the app.
const struct {
    // Serves both as the outcome text given to the simulation and as the label in failure
    // messages.
    const char* answer;
    MakerErr error;
} kSessionAnswers[] = {
    {"ok", MakerErr::None},
    {"camera-permission-denied", MakerErr::CameraPermissionDenied},
    {"device-not-compatible", MakerErr::DeviceNotCompatible},
    {"service-too-old", MakerErr::ServiceTooOld},
    {"service-not-installed", MakerErr::ServiceNotInstalled},
    {"configuration-not-supported", MakerErr::ConfigurationNotSupported},
    {"system-not-compatible", MakerErr::SystemNotCompatible},
    {"other-error", MakerErr::Unknown},
};

// The two ways a run chooses an answer: the profile's "ar" block, or later (as `ar KEY VALUE`
// does) on the running simulation.
enum class From { Profile, Later };

class DesktopMakerArTest : public ArSimTest {
protected:
    // Builds a simulation around the table block and returns the engine it installed. Without a
    // key no answer is overridden and from has no effect. With Profile the answer goes into the
    // block before Make reads it; with Later the simulation already exists and gets the answer as
    // a list of one.
    MakerArEngine& Engine(const char* key = nullptr, const std::string& answer = {},
                          From from = From::Profile) {
        nlohmann::json block = TableBlock();
        if (key && from == From::Profile) block[key] = answer;
        Make(block);
        if (key && from == From::Later) {
            std::string error;
            // EXPECT is used because ASSERT does a bare return on failure, which a function
            // returning a reference cannot compile.
            EXPECT_TRUE(sim->outcomes().Set(key, {answer}, error)) << error;
        }
        return *Services::makerAr;
    }
    DesktopMakerAr& maker() { return sim->maker(); }
    // A session that is created, configured and running.
    void Running() {
        // Creating comes first because the other two calls answer None and do nothing without a
        // session. A failed ASSERT leaves only this helper, so the calling test goes on with the
        // failure recorded.
        ASSERT_EQ(Services::makerAr->CreateSession(), MakerErr::None);
        ASSERT_EQ(Services::makerAr->Configure({}), MakerErr::None);
        ASSERT_EQ(Services::makerAr->Resume(), MakerErr::None);
    }
    // One frame as the session component runs it.
    void Frame() {
        // The frame goes first so that answers falling due on it are waiting when the tasks run.
        Frames(1);
        Services::makerAr->RunPendingTasks();
        Services::makerAr->Update();
    }
    void SessionSeconds(double s) {
        // Sixty frames make one second and a fraction of a frame is dropped: 1.2 s gives 72 calls,
        // 2 s gives 120.
        for (int i = 0, n = static_cast<int>(s * 60); i < n; ++i) Frame();
    }
};

// Every answer of every session call reaches the app as its error, whether the profile or a
// later choice gave it, and a failed call changes nothing.
TEST_F(DesktopMakerArTest, EverySessionCallAnswersEachOfItsOutcomes) {
    // Each row makes the calls its key depends on and returns the answer of the last one. Only
    // that key is given an answer, so the preparing calls take their defaults and their results
    // are dropped.
    struct Step {
        const char* key;
        std::function<MakerErr(MakerArEngine&)> call;  // made after the steps before it succeeded
        // Reads from the simulation whether the call took effect: true is expected after "ok",
        // false after a failure.
        std::function<bool(DesktopMakerAr&)> done;
    } steps[] = {
        {"maker-create", [](MakerArEngine& m) { return m.CreateSession(); },
         [](DesktopMakerAr& m) { return m.SessionCreated(); }},
        {"maker-configure",
         [](MakerArEngine& m) {
             m.CreateSession();
             MakerArConfig c;
             // A setting that a session whose configuring failed does not have, so the check below
             // can tell whether this config was taken.
             c.planeFinding = MakerArConfig::PlaneFinding::Both;
             return m.Configure(c);
         },
         [](DesktopMakerAr& m) { return m.config().planeFinding == MakerArConfig::PlaneFinding::Both; }},
        {"maker-resume",
         [](MakerArEngine& m) {
             m.CreateSession();
             return m.Resume();
         },
         [](DesktopMakerAr& m) { return m.running(); }},
        {"maker-pause",
         [](MakerArEngine& m) {
             m.CreateSession();
             m.Resume();
             // The session has to be running first; otherwise "not running" would hold whatever
             // the pause answered.
             return m.Pause();
         },
         [](DesktopMakerAr& m) { return !m.running(); }},
        {"maker-stop",
         [](MakerArEngine& m) {
             m.CreateSession();
             m.Resume();
             return m.Stop();
         },
         [](DesktopMakerAr& m) { return !m.SessionCreated(); }},
        {"maker-update",
         [](MakerArEngine& m) {
             m.CreateSession();
             m.Resume();
             // An update leaves no state to compare, so its check is constantly true and the
             // failure branch of the loop leaves this key out.
             return m.Update();
         },
         [](DesktopMakerAr&) { return true; }},
    };
    // Two sources, six calls and eight answers make 96 runs.
    for (From from : {From::Profile, From::Later}) {
        for (const Step& step : steps) {
            for (const auto& a : kSessionAnswers) {
                // The framework has already called SetUp for this body and will call TearDown
                // after it, so tearing down first keeps the two paired through the loop.
                TearDown();
                SetUp();
                MakerArEngine& m = Engine(step.key, a.answer, from);
                const std::string what = std::string(step.key) + " " + a.answer;
                EXPECT_EQ(step.call(m), a.error) << what;
                if (a.error == MakerErr::None) {
                    EXPECT_TRUE(step.done(maker())) << what;
                } else if (std::string(step.key) != "maker-update") {
                    // A refused call must leave the state as the steps before it made it: a
                    // refused stop keeps the session, a refused resume leaves it not running.
                    EXPECT_FALSE(step.done(maker())) << what;
                }
            }
        }
    }
}

// An install request returns a status and an error together. The status is compared only when the
// error is None, so the Installed in the failing rows is not checked.
TEST_F(DesktopMakerArTest, TheServicePackageInstallAnswersEachOutcome) {
    using S = MakerInstallAnswer::Status;
    const struct {
        const char* answer;
        S status;
        MakerErr error;
    } cases[] = {
        {"installed", S::Installed, MakerErr::None},
        {"install-requested", S::InstallRequested, MakerErr::None},
        {"server-timeout", S::Installed, MakerErr::ConnectServerTimeout},
        {"device-not-compatible", S::Installed, MakerErr::DeviceNotCompatible},
        {"system-not-compatible", S::Installed, MakerErr::SystemNotCompatible},
        {"user-declined", S::Installed, MakerErr::UserDeclinedInstallation},
        {"other-error", S::Installed, MakerErr::Unknown},
    };
    for (From from : {From::Profile, From::Later}) {
        for (const auto& c : cases) {
            TearDown();
            SetUp();
            const MakerInstallAnswer got = Engine("maker-install", c.answer, from).RequestInstall(true);
            EXPECT_EQ(got.error, c.error) << c.answer;
            if (c.error == MakerErr::None) {
                EXPECT_EQ(got.status, c.status) << c.answer;
            }
            // The line holds the argument as well as the answer, so the "true" here matches the
            // call above.
            EXPECT_TRUE(Logged(std::string("[MakerAR] install request (user requested: true): ") + c.answer));
        }
    }
}

// The installer takes over after the first request; what the next request answers is the
// list's next answer.
TEST_F(DesktopMakerArTest, SuccessiveInstallRequestsTakeTheListsAnswersInTurn) {
    // Make is called directly because Engine can give a key only one answer, and this test needs a
    // list.
    Make({{"maker-install", {"install-requested", "user-declined"}}});
    EXPECT_EQ(maker().RequestInstall(true).status, MakerInstallAnswer::Status::InstallRequested);
    EXPECT_EQ(maker().RequestInstall(false).error, MakerErr::UserDeclinedInstallation);
    // This third request is past the end of the two answers: the last one is repeated, with no
    // return to the first.
    EXPECT_EQ(maker().RequestInstall(false).error, MakerErr::UserDeclinedInstallation);
    EXPECT_TRUE(Logged("[MakerAR] install request (user requested: false): user-declined"));
}

TEST_F(DesktopMakerArTest, TheEngineSelectorAnswersAsTheProfileSays) {
    EXPECT_TRUE(Engine().DeviceSupportsEngine());
    // Asking whether the device supports the engine does not select it; that takes the separate
    // call below.
    EXPECT_FALSE(maker().engineSelected());
    maker().SelectEngine();
    EXPECT_TRUE(maker().engineSelected());
    EXPECT_FALSE(Engine("maker-engine", "unsupported").DeviceSupportsEngine());
    EXPECT_FALSE(Engine("maker-engine", "unsupported", From::Later).DeviceSupportsEngine());
}

// The permission request answers through the task runner on a later frame, as the device's
// user answers; creating or resuming a session without the permission fails.
TEST_F(DesktopMakerArTest, TheCameraPermissionIsTheDevicesAndItsAnswerComesLater) {
    // GrantedWhenAsked is the row where the request changes something: the permission is missing
    // before it and held after it. Both denied answers read alike here.
    const struct {
        CameraAnswer answer;
        bool heldBefore, granted, heldAfter;
    } cases[] = {
        {CameraAnswer::Granted, true, true, true},
        {CameraAnswer::GrantedWhenAsked, false, true, true},
        {CameraAnswer::Denied, false, false, false},
        {CameraAnswer::DeniedForever, false, false, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        permissions.SetAnswer(Permissions::kCamera, c.answer);
        MakerArEngine& m = Engine();
        EXPECT_EQ(m.HasCameraPermission(), c.heldBefore);
        std::vector<bool> answers;
        // The callback holds a reference to the list, so the list has to outlive the request. A
        // list, unlike a single bool, also tells "no answer yet" and "answered twice" apart from
        // one answer.
        m.RequestCameraPermission([&](bool granted) { answers.push_back(granted); });
        m.RunPendingTasks();
        EXPECT_TRUE(answers.empty()) << "not in the frame it was asked";
        Frames(1);
        m.RunPendingTasks();
        EXPECT_EQ(answers, std::vector<bool>{c.granted});
        m.RunPendingTasks();
        EXPECT_EQ(answers.size(), 1u) << "answered once";
        EXPECT_EQ(m.HasCameraPermission(), c.heldAfter);
        // Creation goes by the permission as it stands after the request, so the first two rows
        // get a session and the last two are refused.
        EXPECT_EQ(m.CreateSession(), c.heldAfter ? MakerErr::None : MakerErr::CameraPermissionDenied);
    }
}

TEST_F(DesktopMakerArTest, ResumingAfterThePermissionWasTakenAwayFails) {
    MakerArEngine& m = Engine();
    Running();
    ASSERT_EQ(m.Pause(), MakerErr::None);
    // The session was created and had run with the permission, so the refusal below shows that
    // resuming checks it afresh.
    permissions.SetAnswer(Permissions::kCamera, CameraAnswer::Denied);
    EXPECT_EQ(m.Resume(), MakerErr::CameraPermissionDenied);
    EXPECT_FALSE(maker().running());
}

// Without a session, session calls do nothing and answer nothing.
TEST_F(DesktopMakerArTest, SessionCallsWithoutASessionDoNothing) {
    // The error is set to make a used outcome visible: if Resume took it, the loop below would get
    // Unknown where it expects None.
    MakerArEngine& m = Engine("maker-resume", "other-error");
    // These four calls share one signature and can go through a member pointer. Configure takes an
    // argument and is called separately.
    for (auto call : {&MakerArEngine::Resume, &MakerArEngine::Pause, &MakerArEngine::Stop,
                      &MakerArEngine::Update})
        EXPECT_EQ((m.*call)(), MakerErr::None);
    EXPECT_EQ(m.Configure({}), MakerErr::None);
    EXPECT_FALSE(maker().running());
    EXPECT_EQ(sim->outcomes().Peek("maker-resume"), "other-error") << "no outcome was used";
}

// A running session finds the table 1 s after it started; the query of new planes names it in
// exactly one frame, the query of all planes from then on, and the plane grows in place.
TEST_F(DesktopMakerArTest, PlanesAreNewOnceAndGrowInPlace) {
    MakerArEngine& m = Engine();
    Running();
    std::vector<MakerPlane> news, all, seenNew;
    int newFrames = 0;
    // These 300 frames are five seconds, long enough for the table to be found and to reach its
    // full size.
    for (int i = 0; i < 60 * 5; ++i) {
        Frame();
        // A plane is reported as new in a single frame, so the query has to run in each one;
        // asking only after the loop would miss it.
        m.GetPlanes(MakerArEngine::PlaneQuery::New, news);
        if (!news.empty()) {
            ++newFrames;
            // Kept apart because the next query refills the list and leaves it empty.
            seenNew = news;
            // The tolerance is 0.025 s, one and a half frames, since the finding can only fall on
            // a frame and not exactly on the second.
            EXPECT_NEAR(sim->world().SessionTime(Time::time()), 1.0, 1.5 / 60);
        }
    }
    EXPECT_EQ(newFrames, 1);
    ASSERT_EQ(seenNew.size(), 1u);
    m.GetPlanes(MakerArEngine::PlaneQuery::All, all);
    ASSERT_EQ(all.size(), 1u);
    // The handle from the frame of finding and the one from the query of all planes must compare
    // equal, although the plane has grown in between.
    EXPECT_EQ(all[0], seenNew[0]);
    EXPECT_FLOAT_EQ(seenNew[0].ExtentX(), 1.2f) << "the handle follows the plane's growth";
    EXPECT_FLOAT_EQ(seenNew[0].ExtentZ(), 0.8f);
    EXPECT_EQ(seenNew[0].TrackingState(), MakerTrackingState::Tracking);
    EXPECT_TRUE(Near(seenNew[0].CenterPose().position, {0, -0.45f, 0.6f}));
    EXPECT_EQ(seenNew[0].Polygon().size(), 8u);
    // The table is level, so each corner of its outline has the height of its centre, -0.45.
    for (Vector3 p : seenNew[0].WorldPolygon()) EXPECT_FLOAT_EQ(p.y, -0.45f);
}

TEST_F(DesktopMakerArTest, PausingFreezesPlanesAndStoppingLosesThem) {
    MakerArEngine& m = Engine();
    Running();
    // This stops about a second after the table is found, while it still has room to grow. At full
    // size the growth check after resuming could not pass.
    SessionSeconds(2);
    std::vector<MakerPlane> all;
    m.GetPlanes(MakerArEngine::PlaneQuery::All, all);
    ASSERT_EQ(all.size(), 1u);
    // The handle is copied out because the list is filled again after the stop.
    MakerPlane table = all[0];
    ASSERT_EQ(m.Pause(), MakerErr::None);
    const float paused = table.ExtentX();
    // Frames and updates go on during the pause, so an unchanged extent shows that growth waits
    // for the session to run.
    SessionSeconds(1);
    EXPECT_FLOAT_EQ(table.ExtentX(), paused);
    ASSERT_EQ(m.Resume(), MakerErr::None);
    Frame();
    EXPECT_GT(table.ExtentX(), paused);
    ASSERT_EQ(m.Stop(), MakerErr::None);
    // A handle kept past the stop can still be asked for its state, and answers Stopped.
    EXPECT_EQ(table.TrackingState(), MakerTrackingState::Stopped);
    m.GetPlanes(MakerArEngine::PlaneQuery::All, all);
    EXPECT_TRUE(all.empty());
}

TEST_F(DesktopMakerArTest, ARemovedWorldPlaneStopsAndAConfigWithoutPlanesFindsNone) {
    Engine();
    Running();
    SessionSeconds(2);
    MakerPlane table = maker().PlaneOf("table");
    ASSERT_TRUE(table.valid());
    std::string error;
    ASSERT_TRUE(sim->world().RemovePlane("table", error));
    // The plane was taken from the world behind the session's back, so one frame is run before
    // looking at what the session reports.
    Frame();
    EXPECT_EQ(table.TrackingState(), MakerTrackingState::Stopped);
    EXPECT_FALSE(maker().PlaneOf("table").valid());

    // The second half needs a fresh session with its own config, so it makes the calls one by one;
    // Running would configure with the defaults.
    TearDown();
    SetUp();
    MakerArEngine& again = Engine();
    ASSERT_EQ(again.CreateSession(), MakerErr::None);
    MakerArConfig none;
    none.planeFinding = MakerArConfig::PlaneFinding::Disabled;
    ASSERT_EQ(again.Configure(none), MakerErr::None);
    ASSERT_EQ(again.Resume(), MakerErr::None);
    // Twice the time the table takes to be found with plane finding on, so an empty list does not
    // merely mean it is too early.
    SessionSeconds(2);
    std::vector<MakerPlane> all;
    again.GetPlanes(MakerArEngine::PlaneQuery::All, all);
    EXPECT_TRUE(all.empty());
}

// Hits of the current frame: the plane where its outline is hit (with the plane and its
// extents), feature points, nearest first; the display geometry scales the screen points.
TEST_F(DesktopMakerArTest, HitTestsFindPlanesAndPointsNearestFirst) {
    // The table spans x from -0.6 to 0.6 and z from 0.6 to 1.4 at height -0.5. The first point
    // floats above that height and in front of the near edge; the second lies on the table.
    Make({{"planes", {{{"id", "t"}, {"center", {0, -0.5, 1}}, {"size", {1.2, 0.8}}}}},
          {"points", {{0.1, -0.25, 0.5}, {0.3, -0.5, 1.2}}}});
    MakerArEngine& m = *Services::makerAr;
    std::vector<MakerHitResult> hits;
    m.HitTest(SeenAt({0, -0.5f, 1}), hits);
    EXPECT_TRUE(hits.empty()) << "no session, no frame";
    Running();
    // The block gives the table no delay, and a single frame is enough to find it at full size.
    Frame();
    m.HitTest(SeenAt({0, -0.5f, 1}), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].trackable, MakerHitResult::Trackable::Plane);
    EXPECT_FLOAT_EQ(hits[0].plane.ExtentX(), 1.2f);
    EXPECT_FLOAT_EQ(hits[0].plane.ExtentZ(), 0.8f);
    EXPECT_TRUE(Near(hits[0].hitPose.position, {0, -0.5f, 1}, 1e-3f));

    // A point in front of the table, on the way to where the table is hit.
    m.HitTest(SeenAt({0.1f, -0.25f, 0.5f}), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].trackable, MakerHitResult::Trackable::Point);
    // A hit on a feature point belongs to no plane, so a caller has to look at the trackable
    // before using the plane.
    EXPECT_FALSE(hits[0].plane.valid());
    EXPECT_EQ(hits[1].trackable, MakerHitResult::Trackable::Plane);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // A point on the table: both, the point a hair nearer or level.
    m.HitTest(SeenAt({0.3f, -0.5f, 1.2f}), hits);
    EXPECT_EQ(hits.size(), 2u);
    // Off the outline: nothing.
    m.HitTest(SeenAt({0.7f, -0.5f, 1}), hits);
    EXPECT_TRUE(hits.empty());

    // With the display doubled in both directions the same world point lies at twice the screen
    // coordinates, and the hit has to land in the same place.
    m.SetDisplayGeometry(kWidth * 2, kHeight * 2);
    m.HitTest(SeenAt({0, -0.5f, 1}) * 2, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(Near(hits[0].hitPose.position, {0, -0.5f, 1}, 1e-3f));
}

// The picture needs two things at once, a running session and a camera texture. The test starts
// the session first, adds the texture, then takes the running away.
TEST_F(DesktopMakerArTest, TheCameraPictureShowsWhileTheSessionRunsWithItsTexture) {
    Make({{"camera", {{"picture", "platform/desktop/profiles/camera/table.jpg"}}}},
         WORDLARK_DEFAULT_ROOT);
    MakerArEngine& m = *Services::makerAr;
    Running();
    EXPECT_EQ(sim->PictureName(), "") << "no camera texture yet";
    m.SetCameraTextureNameAuto();
    EXPECT_EQ(sim->PictureName(), DesktopCameraFeed::kPictureName);
    m.Pause();
    EXPECT_EQ(sim->PictureName(), "");
}

TEST_F(DesktopMakerArTest, TheEnginesLogLinesCarryItsTag) {
    MakerArEngine& m = Engine();
    m.LogDebug("_connect begin");
    m.LogError("camera permission is denied");
    EXPECT_TRUE(Logged("I [MakerAR] _connect begin"));
    EXPECT_TRUE(Logged("E [MakerAR] camera permission is denied"));
}

// A plane visualiser bound to a plane draws its outline as it grows, in its object's space,
// and nothing once the plane is no longer tracked.
TEST_F(DesktopMakerArTest, ThePlaneVisualiserFollowsItsPlane) {
    MakerArEngine& m = Engine();
    Running();
    // The table is found at about 1 s, so the first width is taken early in its growth and the
    // later one at full size.
    SessionSeconds(1.2);
    std::vector<MakerPlane> all;
    m.GetPlanes(MakerArEngine::PlaneQuery::All, all);
    ASSERT_EQ(all.size(), 1u);
    // At the origin and unrotated, the object's space matches the world's, so mesh bounds can be
    // compared with the plane's world height.
    GameObject* go = AddObject("Visual", {0, 0, 0});
    auto* visualiser = go->AddComponent<MakerPlaneVisualizer>();
    visualiser->Initialize(all[0]);
    auto* visual = go->GetComponent<PlaneVisual>();
    ASSERT_NE(visual, nullptr) << "made when missing";
    // Measures the mesh anew at each call, so the same lambda serves before and after the growth.
    auto width = [&] { return visual->fillMesh()->boundsMax().x - visual->fillMesh()->boundsMin().x; };
    const float early = width();
    EXPECT_NEAR(early, all[0].ExtentX(), 1e-4f);
    EXPECT_NEAR(visual->fillMesh()->boundsMin().y, -0.45f, 1e-4f) << "in world space at the origin";
    SessionSeconds(3);
    EXPECT_NEAR(width(), 1.2f, 1e-4f);
    ASSERT_EQ(m.Stop(), MakerErr::None);
    // The meshes are emptied when the visualiser next runs, not by the stop itself. A plain frame
    // will do, as there is no session left to update.
    Frames(1);
    EXPECT_TRUE(visual->fillMesh()->indices.empty());
    EXPECT_TRUE(visual->outlineMesh()->indices.empty());
}

}  // namespace
}  // namespace wl::test
