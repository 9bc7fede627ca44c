#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/services/DataDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using test::TempDir;

TEST(DataDirectoryTest, IsSafeNameKeepsNamesInsideTheDirectory) {
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"settings.json", true},
        {"Wordlark_bk.xml", true},
        {"apple", true},
        {".hidden", true},
        {"中文故事", true},
        {"", false},
        {".", false},
        {"..", false},
        {"/etc/passwd", false},
        {"/", false},
        {"a/b", false},
        {"sub/", false},
        {"a\\b", false},
        {"..\\x", false},
        {"x..y", false},
        {"...", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(DataDirectory::IsSafeName(c.name), c.safe) << c.name;
}

TEST(DataDirectoryTest, PathOfJoinsWithOneSlash) {
    EXPECT_EQ(DataDirectory("/data").PathOf("a.xml"), "/data/a.xml");
    EXPECT_EQ(DataDirectory("/data/").PathOf("a.xml"), "/data/a.xml");
    EXPECT_EQ(DataDirectory("/data").Root(), "/data");
}

TEST(DataDirectoryTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir / "story";
    const std::string binary("\0\x01\xff tail", 8);

    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, binary));
    std::string read;
    ASSERT_TRUE(DataDirectory::ReadFile(path, read));
    EXPECT_EQ(read, binary);
    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, ""));
    ASSERT_TRUE(DataDirectory::ReadFile(path, read));
    EXPECT_EQ(read, "");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"story"});
}

// The file's size only sizes the buffer: files whose size says nothing (/proc) or that are
// larger than one buffer are read whole, and a directory is a failure.
TEST(DataDirectoryTest, ReadFileReadsWholeFilesWhateverTheirStatedSize) {
    TempDir dir;
    std::string big(3 * 16384 + 7, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    TempDir::Put(dir / "big", big);
    std::string read;
    ASSERT_TRUE(DataDirectory::ReadFile(dir / "big", read));
    EXPECT_EQ(read, big);
    ASSERT_TRUE(DataDirectory::ReadFile("/proc/self/status", read));
    EXPECT_NE(read.find("Name:"), std::string::npos);
    EXPECT_EQ(read.find('\0'), std::string::npos);
    std::string out = "unchanged";
    EXPECT_FALSE(DataDirectory::ReadFile(dir.Path(), out));
    EXPECT_EQ(out, "unchanged");
}

TEST(DataDirectoryTest, ReadFileOfMissingFileFailsAndKeepsOutput) {
    TempDir dir;
    std::string out = "unchanged";
    EXPECT_FALSE(DataDirectory::ReadFile(dir / "missing", out));
    EXPECT_EQ(out, "unchanged");
}

TEST(DataDirectoryTest, FailedWritesLeaveTheDirectoryAsItWas) {
    TempDir dir;
    TempDir::Put(dir / "plain", "x");
    std::filesystem::create_directory(dir / "taken");
    TempDir::Put(dir / "taken/inner", "kept");

    const std::string targets[] = {
        dir / "gone/file",   // its directory does not exist
        dir / "plain/file",  // its "directory" is a file
        dir / "taken",       // a directory sits where the file should go
        dir.Path() + "/",    // no file name at all
    };
    for (const auto& target : targets) {
        EXPECT_FALSE(DataDirectory::WriteFileAtomic(target, "new")) << target;
        EXPECT_EQ(dir.Entries(), (std::set<std::string>{"plain", "taken"})) << target;
    }
    EXPECT_EQ(TempDir::Get(dir / "plain"), "x");
    EXPECT_EQ(TempDir::Get(dir / "taken/inner"), "kept");
}

TEST(DataDirectoryTest, WriteCutShortKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir / "manifest.xml";
    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, "old content"));
    const std::string big(64 * 1024, 'n');
    {
        test::FileSizeLimit limit(4096);  // the disk "fills" part-way through the write
        EXPECT_FALSE(DataDirectory::WriteFileAtomic(path, big));
    }
    EXPECT_EQ(TempDir::Get(path), "old content");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"manifest.xml"});
}

}  // namespace
}  // namespace wl
