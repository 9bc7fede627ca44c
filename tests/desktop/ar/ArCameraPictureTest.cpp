#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/device/DesktopScreen.h"
#include "platform/desktop/render/PngWriter.h"
#include "platform/desktop/render/RenderTextures.h"
#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/world/Camera.h"
#include "platform/services/ar/ArCameraDriver.h"
#include "platform/services/ar/ArPlaneManager.h"
#include "platform/services/ar/ArSession.h"
#include "tests/support/ArSimTest.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

using Rgb = std::array<int, 3>;

// The AR scene on a headless screen: an AR camera driven by the simulated device in front of
// a black background, and the cross-platform session; the screen reads back what a capture
// of the phone's screen would hold.
class ArCameraPictureTest : public ArSimTest {
protected:
    void TearDown() override {
        // The screen goes before the simulation it shows.
        Engine::Instance().SetPlatform(std::make_unique<PlatformHooks>());
        ArSimTest::TearDown();
    }
    void Open(const nlohmann::json& block) {
        Make(block, WORDLARK_DEFAULT_ROOT);
        AssetPaths::SetRoot(SourcePath("assets"));
        auto owned = std::make_unique<DesktopScreen>(Engine::Instance());
        DesktopScreen::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.ar = sim.get();
        std::string error;
        ASSERT_TRUE(owned->Open(options, error)) << error;
        screen = static_cast<DesktopScreen*>(&Engine::Instance().SetPlatform(std::move(owned)));
        GameObject* cam = AddObject("AR Camera");
        cam->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
        cam->AddComponent<ArCameraDriver>();
        GameObject* origin = AddObject("Origin");
        session = origin->AddComponent<ArSession>();
        origin->AddComponent<ArPlaneManager>();
    }
    // The screen pixel at (x, y), origin bottom-left.
    Rgb Pixel(int x, int y) {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(screen->ReadScreenPixels(rgb, w, h));
        EXPECT_EQ(w, kWidth);
        EXPECT_EQ(h, kHeight);
        if (x < 0 || y < 0 || x >= w || y >= h) {
            ADD_FAILURE() << "(" << x << ", " << y << ") is off the screen";
            return {-1, -1, -1};
        }
        const size_t i = (static_cast<size_t>(y) * w + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    static ::testing::AssertionResult Close(Rgb got, Rgb want, int tolerance = 12) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(got[c] - want[c]) > tolerance)
                return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", "
                                                     << got[2] << ") vs (" << want[0] << ", "
                                                     << want[1] << ", " << want[2] << ")";
        return ::testing::AssertionSuccess();
    }
    // A picture of the screen's shape: red top left, green top right, blue bottom left, grey
    // bottom right.
    std::string Quadrants() {
        RgbaImage img;
        img.width = 54;
        img.height = 96;
        img.pixels.resize(img.stride() * img.height);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const bool right = x >= img.width / 2, bottom = y >= img.height / 2;
                const Rgb c = bottom ? (right ? Rgb{128, 128, 128} : Rgb{0, 0, 255})
                                     : (right ? Rgb{0, 255, 0} : Rgb{255, 0, 0});
                uint8_t* p = img.at(x, y);
                p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
            }
        std::string error;
        const std::string path = dir / "quadrants.png";
        EXPECT_TRUE(PngWriter::WriteFile(img, path, error)) << error;
        return path;
    }

    TempDir dir;
    DesktopScreen* screen = nullptr;
    ArSession* session = nullptr;
};

// The camera picture fills the screen behind the world once the session tracks, so a read of
// the screen holds it, the right way up.
TEST_F(ArCameraPictureTest, ThePictureIsBehindTheWorldWhileTheSessionTracks) {
    Open({{"camera", {{"picture", Quadrants()}}}});
    Frames(1);
    EXPECT_TRUE(Close(Pixel(kWidth / 4, kHeight * 3 / 4), {0, 0, 0})) << "not tracking yet";
    Seconds(1);
    ASSERT_EQ(ArSession::state(), ArSessionState::SessionTracking);
    EXPECT_TRUE(Close(Pixel(kWidth / 4, kHeight * 3 / 4), {255, 0, 0}));
    EXPECT_TRUE(Close(Pixel(kWidth * 3 / 4, kHeight * 3 / 4), {0, 255, 0}));
    EXPECT_TRUE(Close(Pixel(kWidth / 4, kHeight / 4), {0, 0, 255}));
    EXPECT_TRUE(Close(Pixel(kWidth * 3 / 4, kHeight / 4), {128, 128, 128}));
    session->set_enabled(false);
    Frames(1);
    EXPECT_TRUE(Close(Pixel(kWidth / 4, kHeight * 3 / 4), {0, 0, 0})) << "no session, no camera";
}

// A video plays in a loop on the frame clock: red in the first second of each two, green in
// the second.
TEST_F(ArCameraPictureTest, AVideoPlaysInALoop) {
    Open({{"camera", {{"video", "tests/fixtures/camera-red-green-2s.mp4"}}}});
    Seconds(0.5);
    int reds = 0, greens = 0;
    for (double at : {0.6, 1.6, 2.6, 3.6, 4.6}) {
        Seconds(at - Time::time());
        const bool red = std::fmod(Time::time(), 2.0) < 1.0;
        const Rgb seen = Pixel(kWidth / 2, kHeight / 2);
        EXPECT_TRUE(Close(seen, red ? Rgb{255, 0, 0} : Rgb{0, 255, 0}, 40)) << "at " << Time::time();
        (red ? reds : greens)++;
    }
    EXPECT_EQ(reds, 3);
    EXPECT_EQ(greens, 2);
}

// What the camera sees can change during the run; a file that cannot be read keeps the old.
TEST_F(ArCameraPictureTest, TheCameraSwitchesToAnotherSource) {
    Open({{"camera", {{"video", "tests/fixtures/camera-red-green-2s.mp4"}}}});
    Seconds(0.6);
    std::string error;
    auto picture = CameraSource::FromPath(Quadrants(), error);
    ASSERT_TRUE(picture && sim->camera().SetSource(*picture, error)) << error;
    Frames(1);
    EXPECT_TRUE(Close(Pixel(kWidth / 4, kHeight / 4), {0, 0, 255}));
    auto missing = CameraSource::FromPath(dir / "gone.jpg", error);
    ASSERT_TRUE(missing);
    EXPECT_FALSE(sim->camera().SetSource(*missing, error));
    EXPECT_NE(error.find("gone.jpg"), std::string::npos) << error;
    EXPECT_TRUE(Close(Pixel(kWidth / 4, kHeight / 4), {0, 0, 255}));
}

// A found plane is drawn over the camera picture: lighter where its translucent fill lies,
// the picture as it was beside it.
TEST_F(ArCameraPictureTest, PlaneVisualsAreDrawnOverThePicture) {
    Open({{"camera", {{"picture", Quadrants()}}},
          {"planes", {{{"id", "t"}, {"center", {0.1, -0.5, 0.6}}, {"size", {0.3, 0.3}}}}}});
    Seconds(1);
    const Vector2 centre = SeenAt({0.1f, -0.5f, 0.6f});
    ASSERT_GT(centre.x, kWidth / 2.f) << "the plane lies in the grey quadrant";
    ASSERT_LT(centre.y, kHeight / 2.f);
    const Rgb on = Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const int lit = static_cast<int>(std::lround(128 * 0.7 + 255 * 0.3));
    EXPECT_TRUE(Close(on, {lit, lit, lit}, 6));
    const Vector2 beside = SeenAt({0.1f, -0.5f, 0.4f});
    ASSERT_GT(beside.x, kWidth / 2.f);
    ASSERT_LT(beside.x, static_cast<float>(kWidth));
    ASSERT_GT(beside.y, 0.f);
    EXPECT_TRUE(Close(Pixel(static_cast<int>(beside.x), static_cast<int>(beside.y)), {128, 128, 128}, 6));
}

// A capture device is read where the machine has one.
TEST(ArCameraDeviceTest, ACaptureDeviceIsReadWhereOneExists) {
    DesktopCameraFeed feed;
    std::string error;
    EXPECT_FALSE(feed.SetSource({CameraSource::Kind::Device, "/dev/video97"}, error));
    EXPECT_NE(error.find("/dev/video97"), std::string::npos) << error;
    if (!std::filesystem::exists("/dev/video0")) GTEST_SKIP() << "no /dev/video0 on this machine";
    ASSERT_TRUE(feed.SetSource({CameraSource::Kind::Device, "/dev/video0"}, error)) << error;
    RenderTextures textures;
    for (int i = 0; i < 200 && !textures.Get(DesktopCameraFeed::kPictureName); ++i) {
        feed.Publish(textures, i / 30.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const RenderTextures::Entry* e = textures.Get(DesktopCameraFeed::kPictureName);
    ASSERT_NE(e, nullptr) << "no picture within 2 s";
    EXPECT_FALSE(e->image.empty());
}

}  // namespace
}  // namespace wl::test
