#include <gtest/gtest.h>

#include "platform/desktop/render/GlUiPass.h"
#include "tests/support/GlPictureTest.h"

namespace wl {
namespace {

// One upright quad element (bottom-left, bottom-right, top-right, top-left) in its own
// command.
void AddQuad(UiDrawList& ui, Rect r, TextureRef texture = {}, uint8_t alpha = 255) {
    const auto base = static_cast<uint32_t>(ui.vertices.size());
    const float xs[] = {r.x, r.x + r.width, r.x + r.width, r.x};
    const float ys[] = {r.y, r.y, r.y + r.height, r.y + r.height};
    for (int i = 0; i < 4; ++i) ui.vertices.push_back({xs[i], ys[i], 0, 0, 255, 255, 255, alpha});
    UiDrawList::Command c;
    c.texture = std::move(texture);
    c.firstIndex = static_cast<uint32_t>(ui.indices.size());
    c.indexCount = 6;
    c.solidVertices = alpha == 255;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
    UiDrawList::Element e;
    e.command = static_cast<uint32_t>(ui.commands.size());
    e.firstVertex = base;
    e.vertexCount = 4;
    e.firstIndex = c.firstIndex;
    e.indexCount = 6;
    ui.commands.push_back(c);
    ui.elements.push_back(e);
}

TEST(GlUiPassSnapTest, QuadsLandOnWholePixelsRoundedDownFromTheTop) {
    struct Case {
        Rect in;
        Rect out;  // x, y from the bottom, width, height
    };
    // Screen 100 high: rows count from the top, so the top edge (and the size) round down
    // from above and the bottom edge follows.
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}},              // whole already
        {{10.6f, 20.3f, 30.8f, 40.5f}, {10, 21, 30, 40}},  // top 39.2 below the top -> 39
        {{4.9999f, 5, 9.9999f, 5}, {5, 5, 10, 5}},         // a rounding error short is whole
        {{0, 0, 0.5f, 0.5f}, {0, 0, 0, 0}},                // under a pixel: nothing
    };
    for (const Case& c : cases) {
        UiDrawList ui;
        ui.width = ui.height = 100;
        AddQuad(ui, c.in);
        std::vector<UiDrawList::Vertex> v;
        GlUiPass::Snapped(ui, v);
        ASSERT_EQ(v.size(), 4u);
        Rect got{v[0].x, v[0].y, v[2].x - v[0].x, v[2].y - v[0].y};
        if (c.out.width == 0) {
            EXPECT_EQ(got.width * got.height, 0) << c.in.x;
            continue;
        }
        EXPECT_EQ(got, c.out) << c.in.x << "," << c.in.y;
        EXPECT_EQ(v[3].x, v[0].x);
        EXPECT_EQ(v[1].y, v[0].y);
    }
}

class GlUiPassTest : public test::GlPictureTest {};

// Neighbouring commands in the same state are one draw; a change of blending or clip starts
// another; solid colour over an opaque screen needs no blending and still looks the same.
TEST_F(GlUiPassTest, NeighboursInTheSameStateShareADrawCall) {
    UiDrawList ui;
    ui.width = ui.height = kSize;
    AddQuad(ui, {0, 0, 50, 50});
    AddQuad(ui, {50, 0, 50, 50});
    AddQuad(ui, {100, 0, 50, 50}, {}, 128);  // see-through: blended
    AddQuad(ui, {150, 0, 50, 50});
    ui.commands.back().clip = {true, 150, 0, 25, 50};
    for (auto& v : ui.vertices) v.r = 0;  // cyan
    Draw(WorldDrawList{}, ui);
    EXPECT_EQ(renderer_->drawCalls(), 3);
    EXPECT_EQ(At(25, 25), (Pixel{0, 255, 255, 255}));
    EXPECT_TRUE(Near(At(125, 25), {127, 255, 255, 255}));  // half over white
    EXPECT_EQ(At(160, 25), (Pixel{0, 255, 255, 255}));
    EXPECT_EQ(At(190, 25), (Pixel{255, 255, 255, 255})) << "clipped away";
}

}  // namespace
}  // namespace wl
