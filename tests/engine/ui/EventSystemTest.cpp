/*
 * Feeds fingers, keys and scrolling into a small canvas and checks which object receives which
 * event, and in what order. Triggers and the button's click listener append "Object:Kind" strings
 * to a shared log that the tests compare or count. Input takes effect only when a frame runs, so
 * tests that call Input directly follow it with Frames. A point at (50, 50) lies on Cell inside
 * Strip, and (50, 250) lies on Pad.
 */
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

// The index of a name is cast to EventTriggerType, so this order must match the enum's; a name out
// of place would log events under the wrong kind.
const char* const kKinds[] = {"PointerEnter", "PointerExit", "PointerDown", "PointerUp",
                              "PointerClick", "Drag", "Drop", "Scroll", "UpdateSelected",
                              "Select", "Deselect", "Move", "InitializePotentialDrag",
                              "BeginDrag", "EndDrag", "Submit", "Cancel"};

// Canvas > Strip[Image, EventTrigger] (0,0 400x100) > Cell[Image, Button] (0,0 100x100)
//        > Pad[Image, EventTrigger] (0,200 100x100)
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = AddCanvas("Canvas");
        strip = AddRect(canvas, "Strip", {0, 0, 400, 100});
        strip->AddComponent<Image>();
        // Strip logs drags only, so a press on Cell brings no pointer lines from its parent. Pad
        // gets an empty list and logs every kind.
        Journal(strip, {"BeginDrag", "Drag", "EndDrag"});
        cell = AddRect(strip, "Cell", {0, 0, 100, 100});
        cell->AddComponent<Image>();
        button = cell->AddComponent<Button>();
        button->onClick.AddListener([this] { log.push_back("Cell:Click"); });
        pad = AddRect(canvas, "Pad", {0, 200, 100, 100});
        pad->AddComponent<Image>();
        padTrigger = Journal(pad, {});
    }
    // Adds a trigger logging the given kinds (all when empty) as "Object:Kind".
    EventTrigger* Journal(GameObject* go, std::vector<std::string> kinds) {
        auto* t = go->AddComponent<EventTrigger>();
        for (int k = 0; k < static_cast<int>(std::size(kKinds)); ++k) {
            if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), kKinds[k]) == kinds.end())
                continue;
            std::string entry = go->name + ":" + kKinds[k];
            // The entry and index are captured by value because the handler outlives this loop.
            t->Add(static_cast<EventTriggerType>(k), [this, entry, k](PointerEventData& e) {
                log.push_back(entry);
                // The std::string makes this compare text rather than pointers. Summing the deltas
                // gives the total movement reported through Drag.
                if (kKinds[k] == std::string("Drag")) dragged = dragged + e.delta;
            });
        }
        return t;
    }
    // The log without selection events, which every press on a trigger also brings.
    std::vector<std::string> PointerLog() const {
        std::vector<std::string> out;
        for (auto& l : log)
            if (!l.ends_with(":Select") && !l.ends_with(":Deselect") && !l.ends_with(":UpdateSelected"))
                out.push_back(l);
        return out;
    }
    GameObject *strip = nullptr, *cell = nullptr, *pad = nullptr;
    Button* button = nullptr;
    EventTrigger* padTrigger = nullptr;
    std::vector<std::string> log;
    Vector2 dragged;
};

using L = std::vector<std::string>;

// The exact list also fixes that InitializePotentialDrag comes with any press, even one that never
// moves, and that the lifted finger leaves the object after the click.
TEST_F(EventSystemTest, TapRunsTheFullPointerSequenceOnATrigger) {
    Tap({50, 250});
    EXPECT_EQ(PointerLog(), (L{"Pad:PointerEnter", "Pad:PointerDown", "Pad:InitializePotentialDrag",
                      "Pad:PointerUp", "Pad:PointerClick", "Pad:PointerExit"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdTakesTheClickFromTheSameTrigger) {
    Down(0, {10, 250});
    Move(0, {30, 250});
    Move(0, {40, 260});
    Up(0, {40, 260});
    // The first move already yields both BeginDrag and Drag, and Drop lands on Pad itself because
    // the finger is released over it.
    EXPECT_EQ(PointerLog(), (L{"Pad:PointerEnter", "Pad:PointerDown", "Pad:InitializePotentialDrag",
                      "Pad:BeginDrag", "Pad:Drag", "Pad:Drag", "Pad:PointerUp", "Pad:Drop",
                      "Pad:EndDrag", "Pad:PointerExit"}));
    // The move that crosses the threshold counts in full: (20, 0) plus (10, 10) gives (30, 10).
    EXPECT_EQ(dragged, (Vector2{30, 10}));
}

struct ThresholdCase {
    float distance;
    bool clicked;
};

TEST_F(EventSystemTest, MovementBelowTheThresholdStillClicksTheButton) {
    // The limit is inclusive: 9 units still click, while exactly 10 already start a drag.
    const ThresholdCase cases[] = {{0, true}, {9, true}, {10, false}, {40, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.distance);
        log.clear();
        Down(0, {50, 50});
        Move(0, {50 + c.distance, 50});
        Up(0, {50 + c.distance, 50});
        EXPECT_EQ(std::count(log.begin(), log.end(), "Cell:Click"), c.clicked ? 1 : 0);
        // Click and drag exclude each other, so each case expects exactly one of the two.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Strip:BeginDrag"), c.clicked ? 0 : 1);
    }
}

TEST_F(EventSystemTest, DragOnAButtonGoesToTheDragHandlerAbove) {
    Down(0, {50, 50});
    Move(0, {80, 50});
    Move(0, {150, 50});
    Up(0, {150, 50});
    // Button takes no drags, so they climb to Strip, and the press on Cell ends without a click.
    // The deltas 30 and 70 add up to 100.
    EXPECT_EQ(log, (L{"Strip:BeginDrag", "Strip:Drag", "Strip:Drag", "Strip:EndDrag"}));
    EXPECT_EQ(dragged, (Vector2{100, 0}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectIsNoClick) {
    Down(0, {50, 250});
    // The finger jumps and lifts in one frame, with no move in between. PointerUp still goes to
    // the object that was pressed.
    Input::SetFinger(0, {500, 500}, false);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerClick"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerUp"), 1);
}

TEST_F(EventSystemTest, CanceledTouchReleasesWithoutClick) {
    Down(0, {50, 250});
    // The finger has not left Pad, so only the cancel can explain the missing click.
    Input::CancelFinger(0);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerUp"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerClick"), 0);
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractable) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int clicks;
    };
    CanvasGroup* group = strip->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"interactable", [] {}, 1},
        {"button not interactable", [this] { button->interactable = false; }, 0},
        {"group not interactable", [group] { group->interactable = false; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Button and group are shared by the cases, so both flags are restored before each change.
        button->interactable = true;
        group->interactable = true;
        log.clear();
        c.change();
        Tap({50, 50});
        EXPECT_EQ(std::count(log.begin(), log.end(), "Cell:Click"), c.clicks);
    }
}

TEST_F(EventSystemTest, DisabledTriggerPassesEventsToTheObjectAbove) {
    GameObject* inner = AddRect(pad, "Inner", {0, 0, 50, 50});
    inner->AddComponent<Image>();
    EventTrigger* innerTrigger = Journal(inner, {"PointerClick"});
    innerTrigger->set_enabled(false);
    // The point (10, 210) lies on both Inner and Pad. Inner's trigger is off, so the click goes to
    // its parent.
    Tap({10, 210});
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerClick"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Inner:PointerClick"), 0);
}

TEST_F(EventSystemTest, EntriesOfOneKindAllRunInOrder) {
    padTrigger->Add(EventTriggerType::PointerClick, [this](PointerEventData&) { log.push_back("second"); });
    Tap({50, 250});
    auto click = std::find(log.begin(), log.end(), "Pad:PointerClick");
    ASSERT_NE(click, log.end());
    EXPECT_EQ(*(click + 1), "second");
}

TEST_F(EventSystemTest, TwoFingersClickTwoControlsIndependently) {
    // Both presses fall in one frame and both releases in another, so each finger needs its own
    // record of what it pressed.
    Input::SetFinger(0, {50, 50}, true);
    Input::SetFinger(1, {50, 250}, true);
    Frames(1);
    Input::SetFinger(0, {50, 50}, false);
    Input::SetFinger(1, {50, 250}, false);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Cell:Click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerClick"), 1);
}

TEST_F(EventSystemTest, DestroyingTheObjectInItsOwnClickIsSafe) {
    // The logging handler was added in SetUp and runs first, so the click is recorded before this
    // one destroys its own object.
    padTrigger->Add(EventTriggerType::PointerClick, [this](PointerEventData&) { Destroy(pad); });
    Tap({50, 250});
    Frames(1);
    EXPECT_EQ(scene->Find("Pad"), nullptr);
    Tap({50, 250});
    // The second tap hits the place where Pad was, and the count stays at one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:PointerClick"), 1);
}

TEST_F(EventSystemTest, PressSelectsAndKeysReachTheSelection) {
    Tap({50, 250});
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), pad);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:Select"), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Pad:UpdateSelected"), log.end());
    log.clear();
    Input::SetKey(KeyCode::Return, true);
    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::LeftArrow, true);
    Frames(1);
    // Return gives Submit, Escape gives Cancel and an arrow key gives Move, once each although all
    // three go down in the same frame.
    for (const char* k : {"Pad:Submit", "Pad:Cancel", "Pad:Move"})
        EXPECT_EQ(std::count(log.begin(), log.end(), k), 1) << k;
    log.clear();
    Tap({300, 500});  // nothing there
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Pad:Deselect"), 1);
}

TEST_F(EventSystemTest, SubmitOnASelectedButtonClicksIt) {
    EventSystem::SetSelectedGameObject(cell);
    Input::SetKey(KeyCode::Return, true);
    Frames(1);
    // Selecting from code involves no pointer, so the click can only come from the key.
    EXPECT_EQ(log, (L{"Cell:Click"}));
}

TEST_F(EventSystemTest, ScrollReachesTheHandlerUnderTheMouse) {
    // A finger that is not down only places the pointer. The exact log shows that this hover
    // brings no PointerEnter.
    Input::SetFinger(0, {50, 250}, false);
    Input::AddScroll({0, -2});
    Frames(1);
    EXPECT_EQ(log, (L{"Pad:Scroll"}));
}

TEST_F(EventSystemTest, PointerDataExistsOnlyWhileTheFingerIsDown) {
    // Finger 4 is used alone, so the data is looked up by finger id and does not rely on ids
    // starting at 0.
    Down(4, {50, 250});
    const PointerEventData* d = EventSystem::PointerData(4);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pointerPress, pad);
    EXPECT_EQ(d->pressPosition, (Vector2{50, 250}));
    EXPECT_EQ(d->clickCount, 1);
    Up(4, {50, 250});
    // The record ends with the release, so a pointer from PointerData must not be kept across it.
    EXPECT_EQ(EventSystem::PointerData(4), nullptr);
}

}  // namespace
}  // namespace wl::test
