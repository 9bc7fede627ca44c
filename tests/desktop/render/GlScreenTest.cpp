/*
 * Builds small scenes out of interface, camera and video components, renders them to pixels and
 * compares chosen pixels with worked-out colours. A test adds objects through the fixture's
 * helpers, calls Draw, which renders the scene and copies the result into shot_, and then samples
 * that copy with At. Since At reads the copy, a change to a component shows up after the next
 * Draw. Named render textures join the parts: a video player or a camera writes under a name, and
 * a RawImage with the same name displays it.
 */
#include <gtest/gtest.h>

#include "platform/desktop/media/AudioMixer.h"
#include "platform/desktop/media/DesktopVideoOutput.h"
#include "platform/desktop/render/GlScreen.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/engine/media/MediaClasses.h"
#include "platform/engine/media/VideoPlayer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/world/Camera.h"
#include "platform/engine/world/Light.h"
#include "platform/engine/world/MeshFilter.h"
#include "platform/engine/world/MeshRenderer.h"
#include "platform/engine/world/WorldClasses.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiTestSupport.h"

namespace wl {
namespace {

using Pixel = std::array<int, 4>;

// The UI test scene (800x600) drawn headless on OpenGL ES at the same size.
class GlScreenTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WorldClasses::Register(Registry::Instance());
        std::string error;
        screen_ = std::make_unique<GlScreen>(decoder_, &textures_);
        // Opened without a window, so the result is read back from the renderer. A failed
        // assertion in SetUp skips the test body, so the tests can rely on screen_ being open.
        ASSERT_TRUE(screen_->Open(nullptr, 800, 600, test::SourcePath("assets/shaders"), error))
            << error;
        screen_->set_background(kGrey);
    }
    // Renders the scene as it stands now and replaces shot_ with the result. A failed ASSERT here
    // returns from this helper alone; the test that called it carries on.
    void Draw() {
        screen_->Draw(scene);
        ASSERT_TRUE(screen_->renderer().ReadRgba(shot_));
    }
    // A pixel by engine coordinates (origin bottom-left).
    Pixel At(int x, int y) const {
        // Picture rows count from the top while the tests count from the bottom, so y = 0 reads
        // row 599 and y = 599 reads row 0. Valid input is x from 0 to 799 and y from 0 to 599.
        const uint8_t* p = shot_.at(x, 599 - y);
        return {p[0], p[1], p[2], p[3]};
    }
    // Turns a float colour into the bytes expected on screen, rounding halves up: kGrey's 0.5
    // gives 127.5 and so 128. Alpha is compared as well.
    static Pixel Of(Color c) {
        return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                int(std::lround(c.b * 255)), int(std::lround(c.a * 255))};
    }
    Image* AddImage(GameObject* parent, Rect r, Color c) {
        auto* img = AddRect(parent, "img", r)->AddComponent<Image>();
        img->color = c;
        return img;
    }

    // A camera at the origin looking along +z, into the screen or a named target.
    Camera* AddCamera(const std::string& target = "") {
        // An empty target means the camera draws to the screen; otherwise the one string names
        // both the object and the texture it renders into.
        auto go = std::make_unique<GameObject>(target.empty() ? "Main Camera" : target);
        auto* camera = go->AddComponent<Camera>();
        // Black differs from kGrey, so a sampled pixel tells whether a camera cleared it or the
        // screen's own background is still there.
        camera->backgroundColor = {0, 0, 0, 1};
        camera->targetTexture = target;
        // Moving the unique_ptr hands over ownership but leaves the object where it is, so the
        // component pointer returned below stays valid while the scene keeps the object.
        scene->AddRoot(std::move(go));
        return camera;
    }
    MeshRenderer* AddCube(Vector3 at, Color c) {
        auto go = std::make_unique<GameObject>("cube");
        go->transform()->localPosition = at;
        go->AddComponent<MeshFilter>()->mesh = Mesh::Cube();
        auto* r = go->AddComponent<MeshRenderer>();
        // Each cube gets a material of its own, so colouring one leaves the others as they were.
        r->sharedMaterial = std::make_shared<Material>();
        r->sharedMaterial->SetShader("Unlit/Texture");
        r->sharedMaterial->set_color(c);
        scene->AddRoot(std::move(go));
        return r;
    }

    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    PngJpegDecoder decoder_;
    // screen_ is given this object's address, so it must be declared before screen_: members are
    // destroyed in reverse order and the textures then outlive the screen.
    RenderTextures textures_;
    std::unique_ptr<GlScreen> screen_;
    RgbaImage shot_;
};

TEST_F(GlScreenTest, EmptySceneIsTheBackgroundColour) {
    Draw();
    EXPECT_EQ(At(0, 0), Of(kGrey));
    EXPECT_EQ(At(799, 599), Of(kGrey));
    EXPECT_TRUE(screen_->uiList().elements.empty());
    EXPECT_EQ(screen_->renderer().drawCalls(), 0);
}

TEST_F(GlScreenTest, PlainImageFillsItsRectangleMeasuredFromTheBottomLeft) {
    AddImage(AddCanvas("C"), {100, 50, 200, 100}, {1, 0, 0, 1});
    Draw();
    // The rectangle covers x from 100 to 299 and y from 50 to 149. The two opposite corner pixels
    // are red, and x = 99 and y = 150 are the first pixels outside.
    EXPECT_EQ(At(100, 50), Of({1, 0, 0, 1}));
    EXPECT_EQ(At(299, 149), Of({1, 0, 0, 1}));
    EXPECT_EQ(At(99, 50), Of(kGrey));
    EXPECT_EQ(At(100, 150), Of(kGrey));
}

TEST_F(GlScreenTest, SpriteIsDrawnUprightAndTinted) {
    test::TempDir dir;
    RgbaImage pic{2,
                  2,
                  {255, 0, 0, 255, 0, 255, 0, 255,        // top row: red, green
                   0, 0, 255, 255, 255, 255, 255, 255}};  // bottom: blue, white
    std::string error;
    ASSERT_TRUE(PngWriter::WriteFile(pic, dir / "p.png", error));
    auto* img = AddImage(AddCanvas("C"), {0, 0, 200, 200}, {1, 1, 1, 1});
    img->sprite = Sprite::FromFile(dir / "p.png");
    ASSERT_TRUE(img->sprite);
    auto* tinted = AddImage(AddCanvas("D"), {400, 0, 100, 100}, {0.5f, 0.5f, 0.5f, 1});
    tinted->sprite = img->sprite;
    Draw();
    // Each of the four texels covers a 100 x 100 quarter. The samples lie 20 pixels in from the
    // corners, away from the middle where neighbouring texels might mix.
    EXPECT_EQ(At(20, 180), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(180, 180), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(20, 20), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(180, 20), (Pixel{255, 255, 255, 255}));
    Pixel t = At(490, 10);  // white at half brightness
    EXPECT_NEAR(t[0], 128, 2);
    EXPECT_NEAR(t[2], 128, 2);
}

TEST_F(GlScreenTest, FilledImageShowsOnlyItsFilledPart) {
    auto* bar = AddImage(AddCanvas("C"), {0, 0, 400, 100}, {0, 0, 1, 1});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = Image::Right;
    bar->fillAmount = 0.25f;
    Draw();
    // A quarter of 400 is 100 pixels, counted from the right edge: x from 300 to 399 is blue, so
    // 350 is filled and 250 is not.
    EXPECT_EQ(At(350, 50), Of({0, 0, 1, 1}));
    EXPECT_EQ(At(250, 50), Of(kGrey));
    bar->fillAmount = 0;
    Draw();
    EXPECT_EQ(At(390, 50), Of(kGrey));
}

TEST_F(GlScreenTest, HigherSortingOrderLiesOnTopAndGroupsFade) {
    // The canvas that belongs on top is added first, so drawing in order of creation would leave
    // red here instead of green.
    AddImage(AddCanvas("Top", 5), {0, 0, 100, 100}, {0, 1, 0, 1});
    AddImage(AddCanvas("Under", 0), {0, 0, 100, 100}, {1, 0, 0, 1});
    GameObject* faded = AddCanvas("Faded", 9);
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    AddImage(faded, {0, 0, 100, 100}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At(50, 50), Of({0, 1, 0, 1}));
    faded->GetComponent<CanvasGroup>()->alpha = 0.5f;
    Draw();
    Pixel p = At(50, 50);
    // Half-transparent blue over green leaves about half of both, 127.5, hence the tolerance.
    EXPECT_NEAR(p[1], 128, 2);
    EXPECT_NEAR(p[2], 128, 2);
    faded->SetActive(false);
    Draw();
    EXPECT_EQ(At(50, 50), Of({0, 1, 0, 1}));
}

TEST_F(GlScreenTest, MaskCutsWhatItsSubtreeDrawsAtItsEdges) {
    GameObject* view = AddRect(AddCanvas("C"), "view", {100, 100, 200, 100});
    view->AddComponent<RectMask2D>();
    // The rectangle is relative to its parent, so on screen it runs from (50, 50) to (450, 250)
    // and sticks out past the mask on all four sides.
    AddImage(view, {-50, -50, 400, 200}, {1, 0, 0, 1});
    AddImage(AddCanvas("D", 1), {0, 0, 50, 50}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At(100, 100), Of({1, 0, 0, 1}));
    EXPECT_EQ(At(299, 199), Of({1, 0, 0, 1}));
    EXPECT_EQ(At(99, 150), Of(kGrey));
    EXPECT_EQ(At(300, 150), Of(kGrey));
    EXPECT_EQ(At(150, 200), Of(kGrey));
    EXPECT_EQ(At(10, 10), Of({0, 0, 1, 1}));  // the clip ends with its subtree
}

TEST_F(GlScreenTest, TextInksInsideItsBoxInEachCharactersColour) {
    GameObject* c = AddCanvas("C");
    // The white image has the same rectangle as the text, so any pixel outside it that is not grey
    // is something that spilled over.
    AddImage(c, {100, 100, 400, 200}, {1, 1, 1, 1});
    auto* text = AddRect(c, "t", {100, 100, 400, 200})->AddComponent<Text>();
    text->text = "你好";
    text->fontSize = 80;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {0, 0, 0, 1};
    text->ForceMeshUpdate();
    // A character has four vertices, so indices 4 to 7 colour the second one. ForceMeshUpdate must
    // come first to lay out the mesh, and UpdateVertexData afterwards to hand over the edited
    // colours.
    for (int k = 4; k < 8; ++k) text->textInfo.meshInfo[0].colors32[size_t(k)] = {255, 0, 0, 255};
    text->UpdateVertexData();
    Draw();
    int dark = 0, red = 0, outside = 0, redLeft = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            Pixel p = At(x, y);
            bool inBox = x >= 100 && x < 500 && y >= 100 && y < 300;
            if (!inBox && p != Of(kGrey)) ++outside;
            if (p[0] < 60 && p[1] < 60) ++dark;
            if (p[0] > 200 && p[1] < 60) {
                ++red;
                // The box runs from x = 100 to 500, so its centre is at 300.
                if (x < 300) ++redLeft;
            }
        }
    EXPECT_GT(dark, 300);
    EXPECT_GT(red, 300);
    EXPECT_EQ(redLeft, 0);  // the second character sits right of the centre
    EXPECT_EQ(outside, 0);
}

TEST_F(GlScreenTest, RawImageShowsItsRenderTextureAndScreenshotsAreFullSize) {
    auto* raw = AddRect(AddCanvas("C"), "video", {0, 0, 800, 600})->AddComponent<RawImage>();
    raw->texture = "Movie";
    Draw();
    EXPECT_EQ(At(400, 300), Of(kGrey));  // nothing decoded yet
    textures_.Set("Movie", test::Gradient(16, 16));
    Draw();
    EXPECT_NE(At(400, 300), Of(kGrey));
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(screen_->Screenshot(dir / "shot.png", error)) << error;
    RgbaImage back;
    ASSERT_TRUE(decoder_.DecodeFile(dir / "shot.png", back, error)) << error;
    EXPECT_EQ(back.width, 800);
    EXPECT_EQ(back.height, 600);
    // PNG is lossless, so the decoded file must match the pixels of the last Draw byte for byte.
    EXPECT_EQ(back.pixels, shot_.pixels);
}

TEST_F(GlScreenTest, PlayingVideoDrawsItsFramesIntoTheRenderTexture) {
    MediaClasses::Register(Registry::Instance());
    AudioMixer mixer({48000, 2});
    // Declared after the mixer it points to, so it is destroyed first.
    DesktopVideoOutput video(&mixer, true);
    video.Install();
    auto* raw = AddRect(AddCanvas("C"), "screen", {0, 0, 800, 600})->AddComponent<RawImage>();
    raw->texture = "Startup";
    auto go = std::make_unique<GameObject>("player");
    auto* player = go->AddComponent<VideoPlayer>();
    player->clip = VideoClip::FromFile(test::SourcePath("assets/Videos/Startup.mp4"));
    player->targetTexture = "Startup";
    scene->AddRoot(std::move(go));
    Frames(3);
    ASSERT_EQ(video.liveDecoders(), 1u);
    const RenderTextures::Entry* frame = video.textures().Get("Startup");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->image.width, 540);
    EXPECT_EQ(frame->image.height, 960);
    // The number is copied before more frames run, and the entry is looked up afresh afterwards,
    // so the comparison does not depend on the old pointer.
    uint64_t early = frame->revision;
    Frames(90);
    EXPECT_GT(video.textures().Get("Startup")->revision, early);
    EXPECT_GT(mixer.voiceCount(), 0u);
    // The reset runs while the video output and mixer are still alive, so the counts below show
    // that the player let go of its decoder and its voice. The scene pointer is cleared because
    // that scene is gone.
    Engine::Instance().Reset();
    scene = nullptr;
    EXPECT_EQ(video.liveDecoders(), 0u);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(GlScreenTest, AVideoFitsWholeIntoATargetOfAnotherShapeBetweenBlackBars) {
    MediaClasses::Register(Registry::Instance());
    DesktopVideoOutput video(nullptr, true);
    video.Install();
    auto* raw = AddRect(AddCanvas("C"), "screen", {0, 0, 800, 600})->AddComponent<RawImage>();
    raw->texture = "Full";
    auto go = std::make_unique<GameObject>("player");
    auto* player = go->AddComponent<VideoPlayer>();
    player->clip = VideoClip::FromFile(test::SourcePath("assets/Videos/Startup.mp4"));
    player->targetTexture = "Full";
    // With a target size set, the texture takes that size rather than the clip's own 540 x 960.
    player->targetWidth = 800;
    player->targetHeight = 600;
    player->aspectRatio = VideoPlayer::AspectRatio::FitInside;
    scene->AddRoot(std::move(go));
    Frames(3);
    const RenderTextures::Entry* frame = video.textures().Get("Full");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->image.width, 800);
    EXPECT_EQ(frame->image.height, 600);
    // The 540 x 960 clip stands 600 high and about 338 wide in the middle.
    auto texel = [&](int x, int y) {
        const uint8_t* p = video.textures().Get("Full")->image.at(x, y);
        return Pixel{p[0], p[1], p[2], p[3]};
    };
    // The scale is the smaller of 800/540 and 600/960, which is 0.625, so the picture is 337.5
    // wide with bars of about 231 on either side. Columns 100 and 700 fall in the bars, column 400
    // in the picture.
    EXPECT_EQ(texel(100, 300), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(texel(700, 300), (Pixel{0, 0, 0, 255}));
    int lit = 0;
    // Takes 60 samples down the middle column and counts those that are not pure black; more than
    // half must be lit, which leaves room for dark parts of the picture.
    for (int y = 0; y < 600; y += 10) lit += texel(400, y) != Pixel{0, 0, 0, 255};
    EXPECT_GT(lit, 30) << "the picture fills the middle from top to bottom";
    // A turned screen: the target takes its new size with the next frame.
    player->targetWidth = 600;
    player->targetHeight = 800;
    Frames(1);
    EXPECT_EQ(video.textures().Get("Full")->image.width, 600);
    EXPECT_EQ(video.textures().Get("Full")->image.height, 800);
    Engine::Instance().Reset();
    scene = nullptr;
}

// The whole road of the world: scene components, the engine's world draw list, the GL world
// pass, the interface over it.
TEST_F(GlScreenTest, SceneCameraDrawsItsMeshesWithTheInterfaceOverThem) {
    AddCamera();
    // Straight ahead of the camera, so the cube covers the screen's centre pixel.
    MeshRenderer* cube = AddCube({0, 0, 3}, {1, 0, 0, 1});
    AddImage(AddCanvas("C"), {0, 500, 100, 100}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(At(400, 300), Of({1, 0, 0, 1}));
    EXPECT_EQ(At(50, 550), Of({0, 0, 1, 1}));
    EXPECT_EQ(At(700, 100), Of({0, 0, 0, 1})) << "the camera's background";
    // This renderer's own material, by property name.
    cube->material()->SetColor("_Color", {0, 1, 0, 1});
    Draw();
    EXPECT_EQ(At(400, 300), Of({0, 1, 0, 1}));
}

TEST_F(GlScreenTest, CameraTargetShowsOnARawImageFromTheFirstFrame) {
    Camera* camera = AddCamera("Cam");
    // A square target matches the square RawImage below, so the view is not stretched.
    camera->targetWidth = camera->targetHeight = 64;
    AddCube({0, 0, 3}, {1, 0, 0, 1});
    auto* raw = AddRect(AddCanvas("C"), "view", {100, 100, 200, 200})->AddComponent<RawImage>();
    raw->texture = "Cam";
    Draw();
    // One Draw has to be enough: the camera's texture must be filled before the interface that
    // shows it is drawn. The view's centre shows the cube, and its corner shows the camera's black
    // background.
    EXPECT_EQ(At(200, 200), Of({1, 0, 0, 1}));
    EXPECT_EQ(At(110, 110), Of({0, 0, 0, 1}));
    EXPECT_EQ(At(50, 50), Of(kGrey)) << "no camera draws to the screen: its background stays";
}

}  // namespace
}  // namespace wl
