/*
 * Checks where a rectangle lands, in canvas units and on the screen, from its anchors, pivot,
 * position, size and scale, its parent's scale and the canvas scaler. Rectangles are given as x,
 * y, width and height, with y growing upwards. size() leaves scale out, CanvasRect includes the
 * scales up to the canvas, and ScreenRect applies the scaler on top.
 */
#include "platform/engine/core/CanvasScaler.h"
#include "tests/support/UiTestSupport.h"

namespace wl::test {
namespace {

class RectTransformTest : public UiTest {};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 scale;
    Rect expected;  // in the 800x600 canvas
    // The size before scale: the anchor span plus sizeDelta, such as 800 - 20 = 780 for the inset
    // case.
    Vector2 size;
};

TEST_F(RectTransformTest, RectFromAnchorsPivotOffsetsAndScale) {
    // The pivot point is the spot at the pivot's fraction between the anchors, plus
    // anchoredPosition; the rectangle then extends around it by scaled size. For "stretch moved by
    // position" the width is 800 - 100 = 700, the pivot lies at 400 + 30 = 430, and the left edge
    // is 430 - 350 = 80.
    const LayoutCase cases[] = {
        {"centred point anchor", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {1, 1}, {350, 275, 100, 50}, {100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1}, {10, 20, 100, 50}, {100, 50}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}, {690, 540, 100, 50}, {100, 50}},
        {"stretched with inset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {1, 1}, {10, 20, 780, 560}, {780, 560}},
        {"stretched across the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 100}, {1, 1}, {0, 500, 800, 100}, {800, 100}},
        {"stretch moved by position", {0, 0}, {1, 0}, {.5f, 0}, {30, 5}, {-100, 40}, {1, 1}, {80, 5, 700, 40}, {700, 40}},
        {"scaled about a corner pivot", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}, {2, 2}, {400, 300, 200, 200}, {100, 100}},
        {"scaled about the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {.5f, .5f}, {375, 275, 50, 50}, {100, 100}},
        {"mirrored", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}, {-1, 1}, {300, 300, 100, 100}, {100, 100}},
    };
    GameObject* canvas = AddCanvas("Canvas");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = AddRect(canvas, c.name, {});
        RectTransform* rt = RT(go);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        // The negative x scale of the mirrored case runs the rectangle from 400 back to 300; the
        // result is still expected with its low corner first and a positive width.
        rt->localScale = {c.scale.x, c.scale.y, 1};
        EXPECT_EQ(rt->CanvasRect(), c.expected);
        // There is no scaler on this canvas, so canvas units and screen pixels are the same.
        EXPECT_EQ(rt->ScreenRect(), c.expected);
        EXPECT_EQ(rt->size(), c.size);
    }
}

TEST_F(RectTransformTest, ParentScaleCarriesToChildrenAndScreenRectAppliesTheScaler) {
    GameObject* canvas = AddCanvas("Canvas");
    GameObject* panel = AddRect(canvas, "Panel", {});
    RectTransform* p = RT(panel);
    p->anchorMin = {0, 0};
    p->anchorMax = {1, 1};
    p->pivot = {.5f, .5f};
    p->sizeDelta = {-400, -200};  // 400x400 around the centre
    // Doubling about the centre (400, 300) gives 800x800 from (0, -100): a rectangle may reach
    // outside the canvas and is not clipped.
    p->localScale = {2, 2, 1};
    GameObject* child = AddRect(panel, "Child", {10, 10, 50, 50});

    EXPECT_EQ(p->CanvasRect(), (Rect{0, -100, 800, 800}));
    // The child's offset and size are both doubled from the panel's low corner: 0 + 2 * 10 = 20,
    // -100 + 2 * 10 = -80, and 2 * 50 = 100.
    EXPECT_EQ(RT(child)->CanvasRect(), (Rect{20, -80, 100, 100}));
    EXPECT_EQ(RT(child)->size(), (Vector2{50, 50}));

    Screen::SetSize(1600, 1200);
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    EXPECT_EQ(RT(child)->CanvasRect(), (Rect{20, -80, 100, 100}));
    // The screen is twice the reference resolution both ways, so the factor is 2: (20, -80, 100,
    // 100) becomes (40, -160, 200, 200), while the canvas rectangle above stays as it was.
    EXPECT_EQ(RT(child)->ScreenRect(), (Rect{40, -160, 200, 200}));
}

TEST_F(RectTransformTest, CanvasRectFollowsTheScreenAndScaler) {
    GameObject* canvas = AddCanvas("Canvas");
    EXPECT_EQ(RT(canvas)->CanvasRect(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(RT(canvas)->size(), (Vector2{800, 600}));
    Screen::SetSize(1080, 1920);
    // The new screen size shows at once, without a frame in between.
    EXPECT_EQ(RT(canvas)->CanvasRect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(RectTransformTest, WithoutACanvasTheRectIsEmptyButTheSizeStands) {
    auto go = std::make_unique<GameObject>("Loose", true);
    RectTransform* rt = RT(go.get());
    // Set without a canvas above it, so there is no area to place the rectangle in, but size() can
    // still answer.
    rt->sizeDelta = {120, 30};
    scene->AddRoot(std::move(go));
    EXPECT_EQ(rt->CanvasRect(), (Rect{}));
    EXPECT_EQ(rt->ScreenRect(), (Rect{}));
    EXPECT_EQ(rt->size(), (Vector2{120, 30}));
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

TEST_F(RectTransformTest, EdgeOffsetsMoveOneCornerAndKeepTheOther) {
    GameObject* canvas = AddCanvas("Canvas");
    RectTransform* rt = RT(AddRect(canvas, "label", {}));
    // Stretched across the canvas with a pivot off the centre: 10 in from the left, 30 from
    // the right, 20 up from the bottom, 40 down from the top.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.25f, 0.75f};
    rt->sizeDelta = {-40, -60};
    rt->anchoredPosition = {0, 0};
    // Relies on the position being zero, as set just above. offsetMin() is then minus pivot times
    // sizeDelta, (10, 45), so the position becomes (0, -25) and the low corner lands on (10, 20).
    rt->anchoredPosition = Vector2{10, 20} - rt->offsetMin();
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(rt->CanvasRect(), (Rect{10, 20, 760, 540}));

    // The y is passed back unchanged so that just the left edge moves, from 10 to 200. The next
    // call does the same for the right edge, to 800 - 200 = 600, which leaves a width of 400.
    rt->set_offsetMin({200, rt->offsetMin().y});
    rt->set_offsetMax({-200, rt->offsetMax().y});
    EXPECT_EQ(rt->offsetMin(), (Vector2{200, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-200, -40}));
    EXPECT_EQ(rt->CanvasRect(), (Rect{200, 20, 400, 540}));
}

}  // namespace
}  // namespace wl::test
