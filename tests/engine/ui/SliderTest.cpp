/*
 * Drives a Slider by code and by simulated pointer, and checks its value, its change reports and
 * the anchors of its fill. SetUp builds the object tree and records each reported value in
 * changes. A new value goes through limiting and rounding, then moves the fill and notifies
 * listeners. Pointer tests reach the same result from a position along the 200 wide bar that
 * starts at x = 100.
 */
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

// Canvas > Slider[Image, Slider] (100,100 200x20) > Fill Area (stretched) > Fill
class SliderTest : public UiTest {
protected:
    // The base SetUp has to run before objects are added.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = AddCanvas("Canvas");
        GameObject* go = AddRect(canvas, "Slider", {100, 100, 200, 20});
        go->AddComponent<Image>();
        GameObject* area = AddRect(go, "Fill Area", {});
        // Stretches the area over the whole slider, so the anchors of the fill read directly as
        // fractions of the bar.
        RT(area)->anchorMax = {1, 1};
        fill = AddRect(area, "Fill", {});
        slider = go->AddComponent<Slider>();
        slider->fillRect = RT(fill);
        slider->onValueChanged += [this](float v) { changes.push_back(v); };
    }
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    std::vector<float> changes;
};

// The value to set and the value the slider should then hold and report.
struct SetCase {
    const char* name;
    float minValue, maxValue;
    bool wholeNumbers;
    float set;
    float expected;
};

TEST_F(SliderTest, SetValueClampsRoundsAndReportsChanges) {
    const SetCase cases[] = {
        {"inside the range", 0, 1, false, 0.4f, 0.4f},
        {"below the range", 0, 1, false, -3, 0},
        {"above the range", 0, 10, false, 12, 10},
        {"whole numbers round", 0, 10, true, 3.6f, 4},
        {"reversed bounds", 10, 0, false, 12, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.wholeNumbers;
        // Starts from a value that differs from the expected one, so the set below is a real
        // change. For "below the range" the start is 0.1 and the result 0.
        slider->SetValueWithoutNotify(c.minValue == 0 ? 0.1f : 5.f);
        // Drops anything reported during the setup of the case.
        changes.clear();
        slider->set_value(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected);
        // One report, carrying the limited and rounded value, not the one passed in.
        EXPECT_EQ(changes, std::vector<float>{c.expected});
        slider->set_value(c.set);
        EXPECT_EQ(changes.size(), 1u) << "same value again is no change";
    }
}

TEST_F(SliderTest, FillShowsTheNormalizedValue) {
    slider->maxValue = 4;
    slider->set_value(1);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(RT(fill)->anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(RT(fill)->anchorMax, (Vector2{0.25f, 1}));
    slider->direction = Slider::Direction::TopToBottom;
    // The direction is written as a plain field, so the fill is refreshed by an explicit call.
    // From the top, a quarter covers y from 1 - 0.25 = 0.75 up to 1.
    slider->UpdateVisuals();
    EXPECT_EQ(RT(fill)->anchorMin, (Vector2{0, 0.75f}));
    EXPECT_EQ(RT(fill)->anchorMax, (Vector2{1, 1}));
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    // (150 - 100) / 200 = 0.25, so a press sets the value before any movement.
    Down(0, {150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Move(0, {153, 110});  // the slider follows without a drag threshold
    EXPECT_FLOAT_EQ(slider->value(), 0.265f);
    Move(0, {250, 140});  // off the bar vertically still counts
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // Past the end of the bar the value stops at the maximum.
    Move(0, {900, 110});
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    Up(0, {900, 110});
    // Releasing at the last position adds no further report.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.265f, 0.75f, 1.f}));
    EXPECT_EQ(RT(fill)->anchorMax.x, 1.f);
}

TEST_F(SliderTest, DraggingHonoursDirectionWholeNumbersAndInteractable) {
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // 66 / 200 * 10 = 3.3, which rounds to 3.
    Down(0, {166, 110});
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Up(0, {166, 110});

    slider->direction = Slider::Direction::RightToLeft;
    // From the right, the same point that gave 0.25 before is 0.75 of the way, or 7.5 of 10.
    Down(0, {150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds up
    Up(0, {150, 110});

    slider->interactable = false;
    // If the press were accepted, the value would drop to near 0, so staying at 8 shows that it
    // was ignored.
    Down(0, {290, 110});
    EXPECT_FLOAT_EQ(slider->value(), 8);
}

}  // namespace
}  // namespace wl::test
