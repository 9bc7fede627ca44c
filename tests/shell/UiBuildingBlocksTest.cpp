/*
 * Checks small interface components one at a time in scenes built from JSON text: event delegates,
 * the timed guide panel, the zoom cross-fade, the hint and the click listener. Timed behaviour is
 * tested by running frames to just before and just after the expected moment. The delegate test
 * calls the trigger directly, while the click listener test moves a simulated finger, so that its
 * events come through the input path.
 */
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"
#include "shell/EventHelper.h"
#include "shell/GuidePanel.h"
#include "shell/Hint.h"
#include "shell/PointerClickListener.h"
#include "shell/Zoom.h"
#include "tests/support/ShellSceneTest.h"

namespace wl::test {
namespace {

class UiBuildingBlocksTest : public ShellSceneTest {};

// The %s is a plain marker that InCanvas replaces; the text is never used as a printf format.
constexpr const char* kCanvas = R"({"objects": [{"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920]}}],
  "children": [%s]}]})";

// Replaces the two characters of the marker with children, which lands inside a JSON array. It may
// therefore hold several objects separated by commas, as the zoom test does.
std::string InCanvas(const std::string& children) {
    std::string s = kCanvas;
    return s.replace(s.find("%s"), 2, children);
}

TEST_F(UiBuildingBlocksTest, EventDelegatesAppendAndRemoveByKind) {
    Scene* s = Load(R"({"objects": [{"name": "A", "rect": {}}]})");
    GameObject* a = s->Find("A");
    EventHelper::RemoveEvent(a, EventTriggerType::Drag);
    EXPECT_EQ(a->GetComponent<EventTrigger>(), nullptr) << "removing adds nothing";

    int drags = 0, begins = 0;
    EventHelper::SetUpEventDeletgate(a, EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
    EventHelper::SetUpEventDeletgate(a, EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
    EventHelper::SetUpEventDeletgate(a, EventTriggerType::BeginDrag,
                                     [&](PointerEventData&) { ++begins; });
    // Added after BeginDrag so that the entries run Drag, Drag, BeginDrag, Drag. A removal that
    // skips the entry after each erased one, or stops at the first run, would leave a Drag behind.
    EventHelper::SetUpEventDeletgate(a, EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
    auto* trigger = a->GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    PointerEventData e;
    trigger->OnDrag(e);
    EXPECT_EQ(drags, 3) << "entries are never merged";

    EventHelper::RemoveEvent(a, EventTriggerType::Drag);
    ASSERT_EQ(trigger->triggers.size(), 1u) << "adjacent and separate entries all go";
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::BeginDrag);
    trigger->OnDrag(e);
    trigger->OnBeginDrag(e);
    EXPECT_EQ(drags, 3);
    EXPECT_EQ(begins, 1);

    EventHelper::EnableEvent(a, false);
    EXPECT_FALSE(trigger->enabled());
    EventHelper::EnableEvent(a, true);
    EXPECT_TRUE(trigger->enabled());
}

TEST_F(UiBuildingBlocksTest, GuidePanelHidesAfterItsTime) {
    Scene* s = Load(InCanvas(R"({"name": "GuidePanel", "rect": {},
        "components": [{"type": "GuidePanel", "fields": {"time": 1.5}}]})"));
    GameObject* g = s->Find("GuidePanel");
    // The panel's time is 1.5 s: it is still active at 1.4 s and hidden at 1.6 s.
    Seconds(1.4);
    EXPECT_TRUE(g->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Info, "GuidePanel::Hide()"), 1);
}

TEST_F(UiBuildingBlocksTest, ZoomCrossFadesAroundHalfTime) {
    Scene* s = Load(InCanvas(R"(
        {"name": "zoomIn", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "zoomOut", "rect": {}, "components": [{"type": "Image"}]},
        {"name": "Zoom", "components": [{"type": "Zoom", "fields": {"zoomIn": "zoomIn", "zoomOut": "zoomOut"}}]})"));
    auto* in = s->Find("zoomIn")->GetComponent<Image>();
    auto* out = s->Find("zoomOut")->GetComponent<Image>();
    struct Point {
        double at;
        // The points trace an overlap: zoomIn begins to fade between 1.3 and 1.5 s and is gone by
        // 1.7 s, while zoomOut starts after 1.5 s and is full by 1.85 s. At 1.6 s both are partly
        // visible.
        float inAlpha, outAlpha;  // -1: strictly between 0 and 1
    } points[] = {{0.1, 1, 0}, {1.3, 1, 0}, {1.5, -1, 0}, {1.6, -1, -1},
                  {1.7, 0, -1}, {1.85, 0, 1}, {3.0, 0, 1}};
    double now = 0;
    for (const auto& p : points) {
        // The table holds times since the load, so only the difference is run: going from 0.1 to
        // 1.3 advances 1.2 s.
        Seconds(p.at - now);
        now = p.at;
        auto check = [&](float want, float got, const char* which) {
            if (want < 0) {
                EXPECT_GT(got, 0.f) << which << " at " << p.at;
                EXPECT_LT(got, 1.f) << which << " at " << p.at;
            } else {
                EXPECT_NEAR(got, want, 1e-4) << which << " at " << p.at;
            }
        };
        check(p.inAlpha, in->color.a, "zoomIn");
        check(p.outAlpha, out->color.a, "zoomOut");
        // Only alpha may change in the fade; the red channel stands in for the rest of the colour.
        EXPECT_FLOAT_EQ(in->color.r, 1.f);
    }
}

TEST_F(UiBuildingBlocksTest, HintShowsReplacesAndEachHideFiresAtItsOwnTime) {
    Scene* s = Load(InCanvas(R"({"name": "Hint", "rect": {}, "components": [{"type": "Hint",
        "fields": {"wordLabel": "Hint/wordLabel", "infoLabel": "Hint/infoLabel"}}],
        "children": [{"name": "wordLabel", "rect": {}, "components": [{"type": "Text"}]},
                     {"name": "infoLabel", "rect": {}, "components": [{"type": "Text"}]}]})"));
    GameObject* h = s->Find("Hint");
    auto* hint = h->GetComponent<Hint>();
    Frames(1);
    EXPECT_FALSE(h->activeSelf()) << "a hint hides itself when it starts";
    int hides = 0;
    // Set after the hint has hidden itself at its start, so the count covers the hides that follow
    // a Show.
    hint->onHideMethod = [&] { ++hides; };

    hint->Show("cat", "猫");
    EXPECT_TRUE(h->activeSelf());
    EXPECT_EQ(log.Count(LogLevel::Info, "Hint:Show(cat / 猫)"), 1);
    Seconds(1);
    // Showing again neither cancels nor delays the pending hide. With shows at 0 and 1 s, the
    // hides come at about 2 and 3 s, so "dog" is visible for only one second.
    hint->Show("dog", "狗");
    EXPECT_EQ(s->Find("Hint/wordLabel")->GetComponent<Text>()->text, "dog");
    EXPECT_EQ(s->Find("Hint/infoLabel")->GetComponent<Text>()->text, "狗");
    Seconds(1.05);
    EXPECT_FALSE(h->activeSelf()) << "the first hide still fires two seconds after the first show";
    EXPECT_EQ(hides, 1);
    // The second hide still calls onHideMethod at about 3 s, although the object is already
    // inactive by then.
    Seconds(1);
    EXPECT_EQ(hides, 2);
}

TEST_F(UiBuildingBlocksTest, PointerClickListenerReportsTheObject) {
    Scene* s = Load(InCanvas(R"({"name": "Target", "rect": {"sizeDelta": [400, 400]},
        "components": [{"type": "Image"}]})"));
    GameObject* t = s->Find("Target");
    // The target is loaded with only an Image, so the first Get has to add the listener; the
    // second must return that same one.
    auto* l = PointerClickListener::Get(t);
    EXPECT_EQ(PointerClickListener::Get(t), l) << "one listener per object";
    std::vector<std::string> seen;
    l->onClickDown = [&](GameObject* g) { seen.push_back("down " + g->name); };
    l->onClickUp = [&](GameObject* g) { seen.push_back("up " + g->name); };
    l->onClick = [&](GameObject* g) { seen.push_back("click " + g->name); };
    Frames(1);
    Vector2 mid{540, 960};
    Input::SetFinger(0, mid, true);
    Frames(1);
    Input::SetFinger(0, mid, false);
    Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"down Target", "up Target", "click Target"}));

    seen.clear();
    int drags = 0;
    l->OnPointerDrag = [&](GameObject*, PointerEventData&) { ++drags; };
    Input::SetFinger(0, mid, true);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 20 carry the finger from x 540 to x 740 while it stays down. The check
        // below asks only that some drag events arrive, not one for each step.
        Input::SetFinger(0, mid + Vector2{float(i * 20), 0}, true);
        Frames(1);
    }
    Input::SetFinger(0, mid + Vector2{200, 0}, false);
    Frames(2);
    EXPECT_GT(drags, 0);
}

}  // namespace
}  // namespace wl::test
