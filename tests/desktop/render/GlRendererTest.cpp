#include <gtest/gtest.h>

#include "platform/desktop/render/GlRenderer.h"
#include "platform/desktop/render/PngWriter.h"
#include "tests/support/GlPictureTest.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

class GlRendererTest : public test::GlPictureTest {
protected:
    // A quad of the interface over the screen rectangle, showing `texture`.
    static void AddQuad(UiDrawList& ui, Rect r, TextureRef texture, Color c = {1, 1, 1, 1}) {
        const auto base = static_cast<uint32_t>(ui.vertices.size());
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        const float xs[] = {r.x, r.x + r.width, r.x + r.width, r.x};
        const float ys[] = {r.y, r.y, r.y + r.height, r.y + r.height};
        const float us[] = {0, 1, 1, 0}, vs[] = {1, 1, 0, 0};  // picture space: v down
        for (int i = 0; i < 4; ++i)
            ui.vertices.push_back(
                {xs[i], ys[i], us[i], vs[i], byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
        UiDrawList::Command cmd;
        cmd.texture = std::move(texture);
        cmd.firstIndex = static_cast<uint32_t>(ui.indices.size());
        cmd.indexCount = 6;
        cmd.solidVertices = c.a >= 1;
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) ui.indices.push_back(base + i);
        ui.commands.push_back(cmd);
    }
    // A lookup table of side n with every colour mapped by f.
    std::string Lut(int n, Color (*f)(Color)) {
        RgbaImage lut{n * n, n, std::vector<uint8_t>(size_t(n) * n * n * 4)};
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n * n; ++x) {
                Color in{float(x % n) / (n - 1), float(y) / (n - 1), float(x / n) / (n - 1), 1};
                Pixel out = Of(f(in));
                uint8_t* p = lut.at(x, y);
                for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(out[k]);
            }
        std::string path = dir_ / ("lut" + std::to_string(luts_++) + ".png");
        std::string error;
        EXPECT_TRUE(PngWriter::WriteFile(lut, path, error)) << error;
        return path;
    }
    // A lit, coloured scene with smooth shades, so grading has something to change.
    WorldDrawList Scene() {
        WorldDrawList world;
        world.lighting.direction = glm::normalize(glm::vec3(0.3f, -0.5f, 1));
        world.lighting.intensity = 1;
        auto view = ScreenView();
        view.background = {0.2f, 0.4f, 0.6f, 1};
        view.items.push_back(ItemOf(Mesh::Cube(),
                                    MaterialOf("Legacy Shaders/Diffuse", {1, 0.6f, 0.2f, 1}),
                                    At(0, 0, 3, 30)));
        world.views.push_back(view);
        return world;
    }
    test::TempDir dir_;
    int luts_ = 0;
};

TEST_F(GlRendererTest, ColourGradingAtBlendZeroLeavesThePictureAsItWas) {
    WorldDrawList world = Scene();
    Draw(world);
    const RgbaImage plain = shot_;
    auto invert = [](Color c) { return Color{1 - c.r, 1 - c.g, 1 - c.b, 1}; };
    auto identity = [](Color c) { return c; };
    world.views[0].grading = {TextureRef::File(Lut(16, invert), nullptr), 16, 0};
    Draw(world);
    EXPECT_EQ(shot_.pixels, plain.pixels);
    // The table does what it says at full blend, and half of it at 0.5.
    world.views[0].grading.blend = 1;
    Draw(world);
    EXPECT_TRUE(Near(At(5, 5), {204, 153, 102, 255}));  // the background, inverted
    const Pixel centre = At(100, 100);
    const uint8_t* before = plain.at(100, 99);
    EXPECT_TRUE(Near(centre, {255 - before[0], 255 - before[1], 255 - before[2], 255}, 3));
    world.views[0].grading.blend = 0.5f;
    Draw(world);
    EXPECT_TRUE(Near(At(5, 5), {128, 128, 128, 255}));
    // An identity table changes nothing but rounding.
    world.views[0].grading = {TextureRef::File(Lut(16, identity), nullptr), 16, 1};
    Draw(world);
    int worst = 0;
    for (size_t i = 0; i < shot_.pixels.size(); ++i)
        worst = std::max(worst, std::abs(shot_.pixels[i] - plain.pixels[i]));
    EXPECT_LE(worst, 2);
}

// A camera drawing into a target: the interface shows it upright on a raw image.
TEST_F(GlRendererTest, RenderTargetShowsOnTheInterfaceUpright) {
    WorldDrawList world;
    auto camera = ScreenView(64, 64);
    camera.target = "Cam";
    camera.background = {0, 1, 0, 1};
    camera.items.push_back(ItemOf(Mesh::Cube(), MaterialOf("Unlit/Texture", {1, 0, 0, 1}),
                                  At(0, 0.8f, 3)));  // the upper part of its picture
    world.views.push_back(camera);
    UiDrawList ui;
    ui.width = ui.height = kSize;
    AddQuad(ui, {50, 50, 100, 100}, TextureRef::Named("Cam"));
    Draw(world, ui);
    EXPECT_EQ(At(20, 20), (Pixel{255, 255, 255, 255}));  // outside: the screen's background
    EXPECT_EQ(At(55, 55), (Pixel{0, 255, 0, 255}));      // the target's own background
    EXPECT_TRUE(Near(At(100, 125), {255, 0, 0, 255}, 8)) << "the cube high in the image";
    EXPECT_EQ(At(100, 65), (Pixel{0, 255, 0, 255}));
    // A name nothing draws into shows nothing, not a white box.
    ui = UiDrawList{};
    ui.width = ui.height = kSize;
    AddQuad(ui, {0, 0, 200, 200}, {}, {0, 0, 0, 1});
    AddQuad(ui, {50, 50, 100, 100}, TextureRef::Named("Nobody"));
    Draw(WorldDrawList{}, ui);
    EXPECT_EQ(At(100, 100), (Pixel{0, 0, 0, 255}));
}

TEST_F(GlRendererTest, BackdropFillsTheViewBehindTheMeshes) {
    pictures_.Set("Camera", test::Gradient(40, 20));  // wider than the square view: cropped
    auto view = ScreenView();
    view.backdrop = TextureRef::Named("Camera");
    view.items.push_back(
        ItemOf(Mesh::Cube(), MaterialOf("Unlit/Texture", {1, 0, 0, 1}), At(0, 0, 3)));
    DrawView(view);
    EXPECT_EQ(At(100, 100), (Pixel{255, 0, 0, 255}));
    // Gradient: red grows to the right, green down the picture; opaque everywhere.
    EXPECT_LT(At(2, 100)[0], At(197, 100)[0]);
    EXPECT_GT(At(20, 2)[1], At(20, 197)[1]);
    EXPECT_EQ(At(2, 2)[3], 255);
    EXPECT_GT(At(2, 100)[0], 40) << "the left quarter of the picture is cropped";
}

TEST_F(GlRendererTest, ScreenReadsComeBottomUpAndScreenshotsTopDown) {
    UiDrawList ui;
    ui.width = ui.height = kSize;
    AddQuad(ui, {0, 0, 10, 10}, {}, {1, 0, 0, 1});      // bottom left
    AddQuad(ui, {190, 190, 10, 10}, {}, {0, 0, 1, 1});  // top right
    Draw(WorldDrawList{}, ui);
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(renderer_->ReadRgbBottomUp(rgb));
    ASSERT_EQ(rgb.size(), size_t(kSize) * kSize * 3);
    EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{255, 0, 0}));
    const size_t last = rgb.size() - 3;
    EXPECT_EQ((std::vector<int>{rgb[last], rgb[last + 1], rgb[last + 2]}),
              (std::vector<int>{0, 0, 255}));
    std::string error;
    ASSERT_TRUE(renderer_->Screenshot(dir_ / "shot.png", error)) << error;
    RgbaImage back;
    ASSERT_TRUE(decoder_.DecodeFile(dir_ / "shot.png", back, error)) << error;
    EXPECT_EQ(back.pixels, shot_.pixels);
    EXPECT_EQ(back.at(0, kSize - 1)[0], 255);  // PNG rows run down: red is in the last row
}

}  // namespace
}  // namespace wl
