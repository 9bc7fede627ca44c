/*
 * Checks how asset paths without extensions become sprites, sounds, videos and texts, and how
 * loaded assets are cached. The fixture builds a temporary assets folder inside a parent folder
 * and points AssetPaths at it. Tests then load through each class's LoadResource and look at the
 * shared cache through Resources. The root and the engine are global state, so both are reset
 * around every test that uses the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/core/AssetPaths.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/core/TextAsset.h"
#include "platform/engine/media/VideoClip.h"
#include "platform/engine/runtime/Engine.h"
#include "tests/support/MediaBytes.h"
#include "tests/support/TempDir.h"

namespace wl::test {
namespace {

// Only a signature and a header with no pixel data: width 48, height 32, then 9 filler bytes for
// the rest of the header and its checksum. The size must therefore come from the header alone.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IHDR" + Be(48, 4) +
                         Be(32, 4) + std::string(9, '\0');
// This format stores height before width, so 20 comes first and the test expects a width of 40.
const std::string kJpeg = std::string("\xFF\xD8\xFF\xC0", 4) + Be(17, 2) + "\x08" + Be(20, 2) +
                          Be(40, 2) + std::string(10, '\0');

// An assets folder inside a parent folder, so a path can try to climb out of it.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept so that TearDown can put the global root back for tests that run later in the same
        // process.
        old = AssetPaths::Root();
        root = outside / "assets";
        for (const char* d : {"UI/Main", "Audios", "Video"})
            std::filesystem::create_directories(root + "/" + d);
        AssetPaths::SetRoot(root);
        Engine::Instance().Reset();
        TempDir::Put(root + "/UI/Main/Menu.png", kPng);
        TempDir::Put(root + "/UI/Main/Close.jpg", kJpeg);
        TempDir::Put(root + "/storycfg.json", R"({"story": []})");
        std::filesystem::copy_file(FixturePath("tone-8k-mono-0.25s.wav"), root + "/Audios/Tap.wav");
        std::filesystem::copy_file(FixturePath("clip-64x48-10fps-2s.mp4"), root + "/Video/Intro.mp4");
        // A valid picture just outside the root, so that a refusal cannot be explained by a bad
        // file.
        TempDir::Put(outside / "Secret.png", kPng);
    }
    void TearDown() override {
        Engine::Instance().Reset();
        AssetPaths::SetRoot(old);
    }
    TempDir outside;
    std::string root, old;
};

// Two dots are refused only as a whole path segment, so "a..b/c" passes while "a/.." does not,
// even though it would stay inside. Backslashes count as separators too.
TEST(ResourcePath, SafeOnlyInsideTheRoot) {
    const struct {
        const char* path;
        bool safe;
    } table[] = {{"UI/Main/Menu", true}, {"a..b/c", true},  {"..", false},
                 {"../x", false},        {"a/../b", false}, {"a/..", false},
                 {"a\\..\\b", false},    {"/etc/passwd", false}, {"\\share", false},
                 {"C:/x", false},        {"", false}};
    for (auto& row : table) EXPECT_EQ(Resources::IsSafePath(row.path), row.safe) << row.path;
    // The explicit length of 7 keeps the zero byte and what follows it; without it the string
    // would end at "UI" and the case would test nothing.
    EXPECT_FALSE(Resources::IsSafePath(std::string("UI\0Menu", 7)));
}

TEST_F(ResourcesTest, FindsEachKindByPathWithoutExtension) {
    auto menu = Sprite::LoadResource("UI/Main/Menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->path, "UI/Main/Menu");
    EXPECT_EQ(menu->file, root + "/UI/Main/Menu.png");
    EXPECT_EQ(menu->width, 48);
    auto close = Sprite::LoadResource("UI/Main/Close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->width, 40);
    EXPECT_EQ(close->height, 20);
    auto tap = AudioClip::LoadResource("Audios/Tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->name, "Tap");
    EXPECT_EQ(tap->path, "Audios/Tap");
    auto intro = VideoClip::LoadResource("Video/Intro");
    ASSERT_TRUE(intro);
    EXPECT_EQ(intro->height, 48);
    auto cfg = TextAsset::LoadResource("storycfg");
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->text, R"({"story": []})");
    EXPECT_EQ(cfg->bytes().size(), cfg->text.size());
}

TEST_F(ResourcesTest, MissingOrWrongKindGivesNothing) {
    EXPECT_FALSE(Sprite::LoadResource("UI/Main/Nothing"));
    EXPECT_FALSE(Sprite::LoadResource("Audios/Tap"));  // a sound is no picture
    EXPECT_FALSE(AudioClip::LoadResource("UI/Main/Menu"));
    // Failed lookups leave no entry behind.
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, RefusesPathsOutOfTheRoot) {
    // Confirms that the climbing path really leads to a file, so the empty results below come from
    // the path check.
    ASSERT_TRUE(std::filesystem::exists(root + "/../Secret.png"));
    EXPECT_FALSE(Sprite::LoadResource("../Secret"));
    EXPECT_FALSE(Sprite::LoadResource("UI/../../Secret"));
    // An absolute path is refused even when it points at a file inside the root.
    EXPECT_FALSE(Sprite::LoadResource(root + "/UI/Main/Menu"));
}

TEST_F(ResourcesTest, CachesUntilUnusedAssetsAreUnloaded) {
    auto first = Sprite::LoadResource("UI/Main/Menu");
    {
        // The inner scope drops this handle, leaving the cache as the sound's only holder, while
        // first keeps the picture in use.
        auto tap = AudioClip::LoadResource("Audios/Tap");
        ASSERT_TRUE(tap);
    }
    EXPECT_EQ(Sprite::LoadResource("UI/Main/Menu"), first);
    EXPECT_EQ(Resources::CachedCount(), 2u);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);  // the sound, no longer held
    EXPECT_EQ(Sprite::LoadResource("UI/Main/Menu"), first);
    // With the file gone, a load can succeed only from the cache.
    std::filesystem::remove(root + "/UI/Main/Menu.png");
    EXPECT_EQ(Sprite::LoadResource("UI/Main/Menu"), first);  // still cached
}

}  // namespace
}  // namespace wl::test
