/*
 * Follows a screenshot from the component's call to the files it leaves. The pixels come from a
 * small fake screen set as the engine's platform, the PNG goes to the data directory, and a copy
 * reaches the pictures folder under a temporary home through the Java bridge. The order matters:
 * one frame runs the component's Start, Screenshot only asks for the picture, and the next frame
 * takes it.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/DesktopScreenRecorder.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/ScreenRecording.h"
#include "platform/services/Services.h"
#include "tests/support/EngineTestSupport.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

TEST(ScreenRecordingNameTest, LocalTimeWithoutZerosInFront) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* name;
    } cases[] = {
        {2021, 2, 3, 9, 5, 7, "image202123957.png"},
        {2024, 12, 31, 23, 59, 58, "image20241231235958.png"},
        {2020, 1, 1, 0, 0, 0, "image202011000.png"},
        {2022, 10, 9, 10, 0, 9, "image20221091009.png"},
    };
    for (const Case& c : cases) {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so February 2021 is 121 and 1.
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        EXPECT_EQ(ScreenRecording::ScreenshotName(t), c.name);
    }
}

// A screen of 3 x 2 pixels whose rows come from the bottom up: red, green, blue over
// black, white, grey.
class ThreePixelScreen : public PlatformHooks {
public:
    bool ReadScreenPixels(std::vector<uint8_t>& rgb, int& width, int& height) override {
        width = 3;
        height = 2;
        // Rows are packed at 3 x 3 = 9 bytes with nothing between them; code that expected rows
        // padded to four bytes would get the upper row wrong.
        rgb = {0, 0, 0, 255, 255, 255, 128, 128, 128, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        return true;
    }
};

class ScreenRecordingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Instance().SetPlatform(std::make_unique<ThreePixelScreen>());
        DesktopJavaClasses::Context context;
        // Only HOME has a value, and it leads to the temporary folder, so the gallery copy stays
        // out of the user's own pictures.
        context.env = [this](const char* name) -> const char* {
            return std::string(name) == "HOME" ? home.Path().c_str() : nullptr;
        };
        DesktopJavaClasses::Register(bridge, context);
        Services::files = &files;
        Services::recorder = &recorder;
        Services::java = &bridge;
        ScreenRecording::Register(Registry::Instance());
    }
    void TearDown() override {
        // These are global pointers to members of this fixture; left set, they would dangle in the
        // next test.
        Services::files = nullptr;
        Services::recorder = nullptr;
        Services::java = nullptr;
        // Hooks that draw nothing, as the run's engine had before.
        Engine::Instance().SetPlatform(std::make_unique<PlatformHooks>());
        EngineTest::TearDown();
    }
    TempDir home, data;
    DataDirectory files{data.Path()};
    DesktopScreenRecorder recorder;
    DesktopJavaBridge bridge;
};

TEST_F(ScreenRecordingTest, ScreenshotSavesTheScreenAsPngAndHandsItToTheGallery) {
    auto go = std::make_unique<GameObject>("MainPanel");
    auto* recording = go->AddComponent<ScreenRecording>();
    scene->AddRoot(std::move(go));
    Frames(1);  // Start makes the media store
    recording->Screenshot();
    EXPECT_TRUE(recording->lastPath().empty());  // it waits for the end of the frame
    Frames(1);
    const std::string path = recording->lastPath();
    ASSERT_FALSE(path.empty());
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_EQ(path, data / name);
    EXPECT_TRUE(Logged("I CaptureScreenshot:" + name));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(name.rfind("image", 0), 0u);

    PngJpegDecoder decoder;
    RgbaImage png;
    std::string error;
    ASSERT_TRUE(decoder.DecodeFile(path, png, error)) << error;
    ASSERT_EQ(png.width, 3);
    ASSERT_EQ(png.height, 2);
    // The PNG's top row is the screen's top row.
    EXPECT_EQ((std::vector<uint8_t>(png.at(0, 0), png.at(0, 0) + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
    // The bottom right pixel is grey, third in the screen's buffer, which shows that the rows were
    // turned over. The alpha of 255 isn't in the screen's three-byte pixels.
    EXPECT_EQ((std::vector<uint8_t>(png.at(2, 1), png.at(2, 1) + 4)), (std::vector<uint8_t>{128, 128, 128, 255}));
    // The gallery copy must match the saved file byte for byte.
    EXPECT_EQ(TempDir::Get(home / ("Pictures/Wordlark/" + name)), TempDir::Get(path));
}

TEST_F(ScreenRecordingTest, WithoutAMediaStoreTheFileIsStillWritten) {
    // Cleared before the first frame, so Start already finds no bridge to make a media store with.
    Services::java = nullptr;
    auto go = std::make_unique<GameObject>("MainPanel");
    auto* recording = go->AddComponent<ScreenRecording>();
    scene->AddRoot(std::move(go));
    Frames(1);
    recording->Screenshot();
    Frames(1);
    ASSERT_FALSE(recording->lastPath().empty());
    EXPECT_NO_THROW(TempDir::Get(recording->lastPath()));
    // With no media store there is no gallery copy, and not even its folder is made.
    EXPECT_FALSE(std::filesystem::exists(home / "Pictures"));
}

}  // namespace
}  // namespace wl::test
