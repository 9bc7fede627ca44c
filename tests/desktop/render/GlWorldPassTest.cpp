#include <gtest/gtest.h>

#include "platform/desktop/render/GlWorldPass.h"
#include "platform/desktop/render/PngWriter.h"
#include "tests/support/GlPictureTest.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

class GlWorldPassTest : public test::GlPictureTest {};

// The unit cube 3 units ahead: its front face (z = 2.5) spans x and y from -0.5 to 0.5.
TEST_F(GlWorldPassTest, UnitCubeCoversThePixelsItsPoseProjectsTo) {
    auto view = ScreenView();
    view.items.push_back(
        ItemOf(Mesh::Cube(), MaterialOf("Unlit/Texture", {1, 0, 0, 1}), At(0, 0, 3)));
    DrawView(view);
    const float left = ScreenX(-0.5f, 2.5f), right = ScreenX(0.5f, 2.5f);  // 65.4, 134.6
    int covered = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x > left + 1 && x < right - 1 && y > left + 1 && y < right - 1;
            const bool outside = x < left - 1 || x > right + 1 || y < left - 1 || y > right + 1;
            if (inside) {
                EXPECT_EQ(At(x, y), (Pixel{255, 0, 0, 255})) << x << "," << y;
            }
            if (outside) {
                EXPECT_EQ(At(x, y), (Pixel{0, 0, 0, 255})) << x << "," << y;
            }
            covered += At(x, y)[0] > 128;
        }
    EXPECT_NEAR(covered, (right - left) * (right - left), 2 * (right - left));
}

// Lit by a light shining along +z (from behind the camera): a face turned by 45 degrees gets
// cos 45 of it. Faces the wrong way round (culling or normals) would show only the ambient.
TEST_F(GlWorldPassTest, TurnedCubeIsLitByTheAngleOfEachFace) {
    WorldDrawList world;
    world.lighting.direction = {0, 0, 1};
    world.lighting.intensity = 1;
    world.lighting.ambient = {0.1f, 0.1f, 0.1f, 1};
    auto view = ScreenView();
    view.items.push_back(
        ItemOf(Mesh::Cube(), MaterialOf("Legacy Shaders/Diffuse", {1, 1, 1, 1}), At(0, 0, 3, 45)));
    world.views.push_back(view);
    Draw(world);
    const int lit = int(std::lround((0.1f + std::cos(glm::radians(45.f))) * 255));
    EXPECT_TRUE(Near(At(90, 100), {lit, lit, lit, 255}));   // left face
    EXPECT_TRUE(Near(At(110, 100), {lit, lit, lit, 255}));  // right face
    // The silhouette reaches the corners at x = ±0.707 (z = 3), wider than the face ahead.
    const float edge = ScreenX(std::sqrt(0.5f), 3);
    EXPECT_GT(At(int(edge) - 2, 100)[0], 100);
    EXPECT_EQ(At(int(edge) + 2, 100), (Pixel{0, 0, 0, 255}));
}

// Two quads crossing at the centre line, each turned the other way: on each side the nearer
// one shows, whichever was drawn last.
TEST_F(GlWorldPassTest, CrossingQuadsShowTheNearerOneOnEachSide) {
    auto red = MaterialOf("Unlit/Texture", {1, 0, 0, 1});
    auto green = MaterialOf("Unlit/Texture", {0, 1, 0, 1});
    const glm::mat4 a = At(0, 0, 3, 30), b = At(0, 0, 3, -30);
    // Which is nearer at the left edge, by the same transforms the renderer gets.
    const bool redNearerLeft =
        (a * glm::vec4(-0.5f, 0, 0, 1)).z < (b * glm::vec4(-0.5f, 0, 0, 1)).z;
    const Pixel leftColour = redNearerLeft ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
    const Pixel rightColour = redNearerLeft ? Pixel{0, 255, 0, 255} : Pixel{255, 0, 0, 255};
    for (bool redFirst : {true, false}) {
        auto view = ScreenView();
        auto quadA = ItemOf(Mesh::Quad(), red, a), quadB = ItemOf(Mesh::Quad(), green, b);
        view.items = redFirst ? std::vector{quadA, quadB} : std::vector{quadB, quadA};
        DrawView(view);
        EXPECT_EQ(At(80, 100), leftColour) << "red first: " << redFirst;
        EXPECT_EQ(At(120, 100), rightColour) << "red first: " << redFirst;
    }
}

TEST_F(GlWorldPassTest, TransparentQuadBlendsOverWhatIsBehind) {
    auto view = ScreenView();
    view.background = {1, 1, 1, 1};
    // Blue behind, left of the centre; half-transparent red in front over most of the view.
    view.items.push_back(
        ItemOf(Mesh::Quad(), MaterialOf("Unlit/Texture", {0, 0, 1, 1}), At(-0.5f, 0, 4)));
    view.items.push_back(
        ItemOf(Mesh::Quad(), MaterialOf("Unlit/Transparent", {1, 0, 0, 0.5f}), At(0, 0, 2, 0, 2)));
    ASSERT_TRUE(view.items.back().material->transparent());
    DrawView(view);
    EXPECT_TRUE(Near(At(95, 100), {128, 0, 127, 255}));     // over blue
    EXPECT_TRUE(Near(At(150, 100), {255, 128, 128, 255}));  // over the white background
    EXPECT_EQ(At(5, 5), (Pixel{255, 255, 255, 255}));
}

TEST_F(GlWorldPassTest, MaterialPropertiesChangedByNameShowInTheNextFrame) {
    auto material = MaterialOf("Unlit/Texture", {1, 0, 0, 1});
    auto view = ScreenView();
    view.items.push_back(ItemOf(Mesh::Cube(), material, At(0, 0, 3)));
    DrawView(view);
    EXPECT_EQ(At(100, 100), (Pixel{255, 0, 0, 255}));
    material->SetColor("_Color", {0, 0.5f, 1, 1});
    DrawView(view);
    EXPECT_TRUE(Near(At(100, 100), {0, 128, 255, 255}));
    // The main texture by name: a 2x2 picture, its top row red and green.
    test::TempDir dir;
    RgbaImage pic{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    std::string error;
    ASSERT_TRUE(PngWriter::WriteFile(pic, dir / "p.png", error)) << error;
    material->set_color({1, 1, 1, 1});
    material->SetTexture("_MainTex", TextureRef::File(dir / "p.png", nullptr));
    DrawView(view);
    EXPECT_TRUE(Near(At(75, 125), {255, 0, 0, 255}));   // the face's top left
    EXPECT_TRUE(Near(At(125, 125), {0, 255, 0, 255}));  // top right
    EXPECT_TRUE(Near(At(75, 75), {0, 0, 255, 255}));    // bottom left
}

TEST_F(GlWorldPassTest, DepthMaskHidesWhatIsBehindItAndShowsNothingItself) {
    auto view = ScreenView();
    view.background = {0, 0, 1, 1};
    view.items.push_back(ItemOf(Mesh::Quad(), MaterialOf("DepthMask", {1, 1, 1, 1}),
                                At(-0.5f, 0, 2)));  // the left half, in front
    view.items.push_back(
        ItemOf(Mesh::Cube(), MaterialOf("Unlit/Texture", {1, 0, 0, 1}), At(0, 0, 3)));
    ASSERT_LT(view.items[0].material->renderQueue, view.items[1].material->renderQueue);
    DrawView(view);
    EXPECT_EQ(At(90, 100), (Pixel{0, 0, 255, 255}));   // masked: the background shows
    EXPECT_EQ(At(120, 100), (Pixel{255, 0, 0, 255}));  // the cube beside the mask
}

TEST_F(GlWorldPassTest, ShadowCatcherDarkensOnlyWhereTheCubeBlocksTheLight) {
    WorldDrawList world;
    world.lighting.direction = glm::normalize(glm::vec3(-1, -1, 0));  // down and to the left
    world.lighting.intensity = 1;
    auto view = ScreenView();
    view.background = {1, 1, 1, 1};
    // A floor 1 unit below the camera seen from above at an angle: the camera looks down.
    view.view = LookFrom({0, 2, -1}, {0, -1, 3});
    auto floor = glm::rotate(At(0, -1, 3, 0, 6), glm::radians(90.f), glm::vec3(1, 0, 0));
    auto catcher = MaterialOf("Custom/ARShadow", {0, 0, 0, 0.5f});
    view.items.push_back(
        ItemOf(Mesh::Cube(), MaterialOf("Unlit/Texture", {1, 0, 0, 1}), At(1.5f, -0.5f, 3)));
    view.items.push_back(ItemOf(Mesh::Quad(), catcher, floor));
    world.views.push_back(view);
    Draw(world);
    int red = 0, shadow = 0, white = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Pixel p = At(x, y);
            if (p[0] > 200 && p[1] < 60)
                ++red;
            else if (Near(p, {128, 128, 128, 255}, 8))
                ++shadow;
            else if (p == Pixel{255, 255, 255, 255})
                ++white;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(shadow, 100) << "the floor left of the cube is in its shadow";
    EXPECT_GT(white, kSize * kSize / 2) << "the rest of the floor shows the background";
    // With no light there is no shadow.
    world.lighting.intensity = 0;
    Draw(world);
    int grey = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) grey += Near(At(x, y), {128, 128, 128, 255}, 8);
    EXPECT_EQ(grey, 0);
}

}  // namespace
}  // namespace wl
