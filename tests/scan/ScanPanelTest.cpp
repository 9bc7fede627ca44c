#include "scan/ScanPanel.h"

#include <string>

#include "platform/engine/core/CanvasScaler.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Image.h"
#include "scan/MainPanel.h"
#include "scan/WorldARController.h"
#include "tests/support/ArSceneTest.h"

namespace wl::test {
namespace {

// One plane in front of the camera, found two seconds after tracking starts (once plane search
// is on: the maker's engine draws only planes found while it is).
nlohmann::json OnePlane(float sx, float sz, nlohmann::json center = {0, -0.45, 0.6},
                        bool estimated = false) {
    return {{"ar",
             {{"planes",
               {{{"id", "p"}, {"center", center}, {"size", {sx, sz}}, {"appear", 2},
                 {"estimated", estimated}}}}}}};
}

class ScanPanelTest : public ArSceneTest {
protected:
    // The AR scene after a matched scan: plane search on, the planes seen for a while.
    void SearchPlanes(const std::string& profile, const nlohmann::json& planes) {
        UseProfile(profile, planes);
        OpenStory();
        Seconds(1.2);
        Get<MainPanel>("MainPanel")->ShowScanPanel();
        Seconds(2.5);
    }
    ScanPanel* Panel() const { return Get<ScanPanel>("scanPanel"); }
    void TapAt(Vector2 p) {
        Input::SetFinger(0, p, true);
        Frames(1);
        Input::SetFinger(0, p, false);
        Frames(1);
    }
    Vector2 SeenAt(Vector3 world) const {
        auto p = services->ar().world().camera().ScreenPoint(world, Screen::width(), Screen::height());
        EXPECT_TRUE(p.has_value());
        return p.value_or(Vector2{});
    }
    int Placements() const { return log.Count(LogLevel::Info, "MainPanel::OcrClickActon(shark)"); }
};

// On either back end a plane must be larger than 0.5 x 0.5 before taps count; a tap then
// places with the mean of the plane's sizes.
TEST_F(ScanPanelTest, OnlyAPlaneLargerThanHalfAMetreBothWaysAcceptsTaps) {
    const struct {
        const char* profile;
        float sx, sz;
        bool accepted;
        const char* size;
    } cases[] = {{"phone", 0.6f, 0.4f, false, ""},       {"phone", 0.6f, 0.6f, true, "0.6"},
                 {"phone", 1.2f, 0.8f, true, "1"},       {"maker-phone", 0.6f, 0.4f, false, ""},
                 {"maker-phone", 0.6f, 0.6f, true, "0.6"}, {"maker-phone", 1.2f, 0.8f, true, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.sx << "x" << c.sz);
        LogCapture lines;
        SearchPlanes(c.profile, OnePlane(c.sx, c.sz));
        if (c.accepted) {
            EXPECT_TRUE(Active("tap")) << "the tap hint once a usable plane is known";
        }
        TapAt(SeenAt({0, -0.45f, 0.6f}));
        EXPECT_EQ(lines.Count(LogLevel::Info, "MainPanel::OcrClickActon(shark)"), c.accepted ? 1 : 0);
        if (!c.accepted) {
            EXPECT_TRUE(Panel()->IsPlaneShow()) << "plane search stays on";
            continue;
        }
        EXPECT_EQ(lines.Count(LogLevel::Info, std::string("Hit plane size = ") + c.size), 1);
        EXPECT_FALSE(Panel()->IsPlaneShow()) << "an accepted tap ends plane search";
        EXPECT_FALSE(Active("tap"));
    }
}

// A tap on an on-screen control never places; on the maker's engine a tap beside the plane
// hits nothing (the cross-platform layer also hits a plane's endless extension).
TEST_F(ScanPanelTest, TapsThatMissOrLandOnAControlLeavePlaneSearchOn) {
    for (const char* profile : {"phone", "maker-phone"}) {
        SCOPED_TRACE(profile);
        LogCapture lines;
        SearchPlanes(profile, OnePlane(1.2f, 0.8f));
        ASSERT_TRUE(Panel()->bValidPlane);
        // A control over the plane's middle.
        const Vector2 centre = SeenAt({0, -0.45f, 0.6f});
        GameObject* control = Find("Canvas")->AddChild(std::make_unique<GameObject>("Control", true));
        auto* rect = static_cast<RectTransform*>(control->transform());
        rect->anchorMin = rect->anchorMax = {0, 0};
        const float scale = Find("Canvas")->GetComponent<CanvasScaler>()->ComputeScaleFactor(
            {float(Screen::width()), float(Screen::height())});
        rect->anchoredPosition = {centre.x / scale, centre.y / scale};
        control->AddComponent<Image>();
        Frames(1);
        TapAt(centre);
        wl::Destroy(control);
        if (std::string(profile) == "maker-phone") TapAt(SeenAt({-1.2f, -0.45f, 0.9f}));
        EXPECT_EQ(lines.Count(LogLevel::Info, "MainPanel::OcrClickActon(shark)"), 0);
        EXPECT_TRUE(Panel()->IsPlaneShow());
        TapAt(SeenAt({0.1f, -0.45f, 0.7f}));
        EXPECT_EQ(lines.Count(LogLevel::Info, "MainPanel::OcrClickActon(shark)"), 1);
    }
}

// A hit closer than 0.1 to the world origin (where the session started) is no hit.
TEST_F(ScanPanelTest, AHitAtTheWorldOriginIsIgnored) {
    SearchPlanes("phone", OnePlane(1.2f, 0.8f, {0, -0.03, 0.08}));
    ASSERT_TRUE(Panel()->bValidPlane);
    TapAt(SeenAt({0, -0.03f, 0.06f}));
    EXPECT_EQ(log.Count(LogLevel::Info, "Hit plane size = 1"), 1) << "the plane was hit";
    EXPECT_EQ(Placements(), 0);
    EXPECT_TRUE(Panel()->IsPlaneShow());
}

// The cross-platform layer also hits planes it only estimates, which its plane manager never
// reports: their size factor is 1.
TEST_F(ScanPanelTest, AHitOnAPlaneTheManagerDoesNotKnowHasSizeOne) {
    nlohmann::json profile = OnePlane(2.0f, 2.0f, {0, -0.45, 0.6}, true);
    profile["ar"]["planes"].push_back(
        {{"id", "far"}, {"center", {1.5, -0.8, 2.5}}, {"size", {0.8, 0.8}}, {"appear", 2}});
    SearchPlanes("phone", profile);
    ASSERT_TRUE(Panel()->bValidPlane) << "the known plane is usable";
    float w = -1, h = -1, size = 0;
    const Vector2 at = SeenAt({0, -0.45f, 0.6f});
    const Vector3 hit = Panel()->GetHitPose({at.x / Screen::width(), at.y / Screen::height()}, w, h, size);
    EXPECT_NEAR(hit.z, 0.6f, 0.05f);
    EXPECT_FLOAT_EQ(size, 1);
    EXPECT_FLOAT_EQ(w, 0);
    EXPECT_FLOAT_EQ(h, 0);
}

TEST_F(ScanPanelTest, PlaneVisualsFollowPlaneSearch) {
    for (const char* profile : {"phone", "maker-phone"}) {
        SCOPED_TRACE(profile);
        SearchPlanes(profile, OnePlane(1.2f, 0.8f));
        GameObject* plane = Find(std::string(profile) == "phone" ? "Plane p" : "PlaneVisual");
        ASSERT_NE(plane, nullptr);
        EXPECT_TRUE(plane->activeInHierarchy());
        Panel()->TogglePlaneDetection(false);
        Frames(1);
        EXPECT_FALSE(plane->activeInHierarchy());
        Panel()->TogglePlaneDetection(true);
        Frames(1);
        EXPECT_TRUE(plane->activeInHierarchy());
    }
}

// Planes that appear while plane search is off get no visual on the maker's engine.
TEST_F(ScanPanelTest, MakerPlanesFoundWhileSearchIsOffGetNoVisual) {
    UseProfile("maker-phone", OnePlane(1.2f, 0.8f));
    OpenStory();
    Seconds(2);
    auto* controller = Get<WorldARController>("WorldARController");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->planeGoList.empty());
    EXPECT_EQ(Find("PlaneVisual"), nullptr);
}

}  // namespace
}  // namespace wl::test
