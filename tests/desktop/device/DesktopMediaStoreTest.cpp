/*
 * Checks where screenshots end up on a Linux desktop. The first test covers parsing the user-dirs
 * text alone; the others insert files from one temporary folder and look for the copies under a
 * second one that plays the home folder. Environment variables come from a map in the fixture, so
 * the real user's settings and pictures stay out of it. A refused insert returns an empty path and
 * logs the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/desktop/device/DesktopJavaBridge.h"
#include "platform/desktop/device/DesktopJavaClasses.h"
#include "platform/desktop/device/DesktopMediaStore.h"
#include "platform/desktop/device/XdgPicturesDir.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

TEST(XdgPicturesDirTest, UserDirsFileSaysWhereThePicturesAre) {
    // An empty `dir` means no usable setting. That is the answer for relative paths, an unclosed
    // quote and a commented line; leading spaces are allowed, and of two settings the last wins,
    // giving "/home/ann/b".
    struct Case {
        const char* text;
        const char* dir;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics\"\n", "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/ann/b"},
        {"XDG_PICTURES_DIR=relative/path\n", ""},
        {"XDG_PICTURES_DIR=\"relative\"\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/open\n", ""},
        {"#XDG_PICTURES_DIR=\"/x\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(XdgPicturesDir::FromUserDirs(c.text, "/home/ann"), c.dir) << c.text;
}

class DesktopMediaStoreTest : public ::testing::Test {
protected:
    XdgDataHome::Env Env() {
        // The map is searched at each call, so a change to `env` reaches stores that already
        // exist. The returned pointer belongs to the map entry and goes stale when that entry is
        // changed or erased.
        return [this](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
    }
    // The bytes need not be a real picture: the tests insert plain text under a .png name and
    // expect it to be accepted.
    std::string Png(const std::string& name, const std::string& bytes) {
        std::string path = data / name;
        test::TempDir::Put(path, bytes);
        return path;
    }
    // Must stay declared before `env`, whose initializer asks `home` for its path; members are
    // initialized in declaration order.
    test::TempDir home, data;
    std::map<std::string, std::string> env{{"HOME", home.Path()}};
    test::LogCapture log;
};

TEST_F(DesktopMediaStoreTest, InsertCopiesTheScreenshotIntoThePicturesFolder) {
    // Through the bridge, as the screen-recording component calls it.
    DesktopJavaBridge bridge;
    DesktopJavaClasses::Context context;
    context.env = Env();
    DesktopJavaClasses::Register(bridge, context);
    auto store = bridge.New("com.example.mediastore.MainActivity");
    store->Call("Insert", Png("image202123957.png", "png bytes"));
    EXPECT_EQ(test::TempDir::Get(home / "Pictures/Wordlark/image202123957.png"), "png bytes");
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

TEST_F(DesktopMediaStoreTest, UserDirsAndXdgConfigHomeAreFollowed) {
    std::filesystem::create_directories(home / "cfg");
    test::TempDir::Put(home / "cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    // The settings file is now looked up in this folder, while $HOME inside it still expands to
    // the HOME variable.
    env["XDG_CONFIG_HOME"] = home / "cfg";
    DesktopMediaStore store(Env());
    EXPECT_EQ(store.Insert(Png("a.png", "A")), home / "Fotos/Wordlark/a.png");
}

TEST_F(DesktopMediaStoreTest, ASecondPictureOfTheSameNameIsKeptBesideTheFirst) {
    DesktopMediaStore store(Env());
    // Each call rewrites the same source file, so finding "first" in a.png at the end proves that
    // inserts copy the content and never overwrite an earlier picture.
    EXPECT_EQ(store.Insert(Png("a.png", "first")), home / "Pictures/Wordlark/a.png");
    EXPECT_EQ(store.Insert(Png("a.png", "second")), home / "Pictures/Wordlark/a-2.png");
    EXPECT_EQ(store.Insert(Png("a.png", "third")), home / "Pictures/Wordlark/a-3.png");
    EXPECT_EQ(test::TempDir::Get(home / "Pictures/Wordlark/a.png"), "first");
    EXPECT_EQ(test::TempDir::Get(home / "Pictures/Wordlark/a-3.png"), "third");
}

TEST_F(DesktopMediaStoreTest, RefusesWhatIsNoPngFileAndAHomeless) {
    DesktopMediaStore store(Env());
    Png("notes.txt", "x");
    std::filesystem::create_directories(data / "dir.png");
    // In turn: a wrong extension, a file that does not exist, a folder with a .png name and an
    // empty path.
    for (std::string path : {data / "notes.txt", data / "missing.png", data / "dir.png", std::string("")}) {
        test::LogCapture caseLog;
        EXPECT_EQ(store.Insert(path), "") << path;
        EXPECT_EQ(caseLog.Count(LogLevel::Error, "MediaStore: not a PNG file"), 1) << path;
    }
    // The store was built while HOME was set and still fails now, so the folder is worked out at
    // insert time, not in the constructor.
    env.erase("HOME");
    EXPECT_EQ(store.Insert(Png("b.png", "B")), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "MediaStore: no pictures folder"), 1);
    // Refused inserts leave no empty folders behind, including the four tried while HOME was still
    // set.
    EXPECT_FALSE(std::filesystem::exists(home / "Pictures"));
}

}  // namespace
}  // namespace wl
