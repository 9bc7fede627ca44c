/*
 * Checks the file layer of the app's data directory: which names it accepts, how it joins paths,
 * and how it reads, replaces and cleans up files. Writes go through a temporary file beside the
 * target, so a reader finds either the old content or the new, and a failed write leaves the
 * directory as it was. Temporary names carry the writer's process id and their files are locked
 * while open; RemoveLeftovers relies on both to remove abandoned files and spare those in use.
 * Each test that touches the disk works in its own TempDir.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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
    // Two dots in a row are refused anywhere, so "x..y" and "..." fail although neither leads out
    // of the directory, while a single leading dot is fine. A backslash is refused like a slash.
    // The last name is built with an explicit length of 3, since the plain literal would end at
    // the zero byte and become the acceptable "a".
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
    // A root given with a trailing slash must not yield "/data//a.xml".
    EXPECT_EQ(DataDirectory("/data/").PathOf("a.xml"), "/data/a.xml");
    EXPECT_EQ(DataDirectory("/data").Root(), "/data");
}

TEST(DataDirectoryTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir / "story";
    // Eight bytes with a zero first: the explicit length keeps them all, and any step that treated
    // the content as a C string would store nothing.
    const std::string binary("\0\x01\xff tail", 8);

    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, "first"));
    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, binary));
    std::string read;
    ASSERT_TRUE(DataDirectory::ReadFile(path, read));
    EXPECT_EQ(read, binary);
    // Empty content is a valid write: it succeeds and leaves an empty file. The read that follows
    // must also replace the eight bytes still held in the output string.
    ASSERT_TRUE(DataDirectory::WriteFileAtomic(path, ""));
    ASSERT_TRUE(DataDirectory::ReadFile(path, read));
    EXPECT_EQ(read, "");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"story"});
}

// The file's size only sizes the buffer: files whose size says nothing (/proc) or that are
// larger than one buffer are read whole, and a directory is a failure.
TEST(DataDirectoryTest, ReadFileReadsWholeFilesWhateverTheirStatedSize) {
    TempDir dir;
    // 49159 bytes, which is three blocks of 16384 and 7 more, so the last read is a short one.
    std::string big(3 * 16384 + 7, '\0');
    // 26 does not divide 16384 (the remainder is 4), so a block that was repeated or put in the
    // wrong place would break the alphabet's run and fail the comparison.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    TempDir::Put(dir / "big", big);
    std::string read;
    ASSERT_TRUE(DataDirectory::ReadFile(dir / "big", read));
    EXPECT_EQ(read, big);
    // Files under /proc report a size of 0 but still have content, so the read has to go on until
    // the end of the file.
    ASSERT_TRUE(DataDirectory::ReadFile("/proc/self/status", read));
    EXPECT_NE(read.find("Name:"), std::string::npos);
    // A zero byte here would mean that unused buffer space had been returned along with the text.
    EXPECT_EQ(read.find('\0'), std::string::npos);
    std::string out = "unchanged";
    // The marker text in the output proves that a failed read leaves the caller's string alone.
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
    // The file inside makes "taken" a directory that is not empty, so its content can be checked
    // after the write to that path is refused.
    TempDir::Put(dir / "taken/inner", "kept");

    const std::string targets[] = {
        dir / "gone/file",   // its directory does not exist
        dir / "plain/file",  // its "directory" is a file
        dir / "taken",       // a directory sits where the file should go
        dir.Path() + "/",    // no file name at all
    };
    for (const auto& target : targets) {
        EXPECT_FALSE(DataDirectory::WriteFileAtomic(target, "new")) << target;
        // Compared after each target, so a temporary file left behind is pinned on the path that
        // caused it.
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
        // 64 KiB are written against a limit of 4096 bytes, so the write fails after it has begun.
        // The braces lift the limit before the checks.
        test::FileSizeLimit limit(4096);  // the disk "fills" part-way through the write
        EXPECT_FALSE(DataDirectory::WriteFileAtomic(path, big));
    }
    EXPECT_EQ(TempDir::Get(path), "old content");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"manifest.xml"});
}

TEST(DataDirectoryTest, TemporaryFilesCarryTheWriterAndAreKnownAsOurs) {
    TempDir dir;
    std::string temp;
    // CreateTemp returns an open descriptor and puts the path in temp; closing it is up to the
    // caller.
    const int fd = DataDirectory::CreateTemp(dir / "settings.json", temp);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string name = std::filesystem::path(temp).filename().string();
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(name.rfind(".settings.json.tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
    // The prefix, the process id, one dash and six random characters. With process id 4242 that is
    // 19 + 4 + 1 + 6 = 30.
    EXPECT_EQ(name.size(), std::string(".settings.json.tmp-").size() +
                               std::to_string(::getpid()).size() + 1 + 6);

    struct Case {
        std::string name;
        bool ours;
    };
    // Two shapes count as ours: a leading dot, a name, ".tmp-", a number, a dash and six letters
    // or digits, and the two older forms that end in a dot and six such characters. Each rejected
    // name breaks one part, such as a letter within the number, an empty number, or nothing
    // between the two dots in "..Q1w2E3". Names of real data must be refused, because
    // RemoveLeftovers deletes files by this test.
    const Case cases[] = {
        {name, true},
        {".shark.tmp-4242-Ab3xYz", true},
        {".中文.tmp-1-000000", true},
        {"settings.json.tmp.Q1w2E3", true},  // earlier writers' names
        {".shark.Q1w2E3", true},
        {"shark", false},
        {".shark", false},
        {"settings.json", false},
        {"settings.json.damaged", false},
        {"Wordlark_bk.xml", false},
        {".shark.tmp-4242-Ab3xY", false},  // five random characters
        {".shark.tmp-42x2-Ab3xYz", false},
        {".shark.tmp--Ab3xYz", false},
        {"shark.tmp-4242-Ab3xYz", false},  // no leading dot
        {".shark.tmp-4242-Ab3x.z", false},
        {"..Q1w2E3", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DataDirectory::IsTempName(c.name), c.ours) << c.name;
}

TEST(DataDirectoryTest, LeftoversGoWhileFilesOfRunningWritersStay) {
    TempDir dir;
    TempDir outside;
    DataDirectory data(dir.Path());
    // What a killed writer leaves: its file, no longer locked once the process has gone.
    std::string dead;
    const int deadFd = DataDirectory::CreateTemp(dir / "shark", dead);
    ASSERT_GE(deadFd, 0);
    ASSERT_TRUE(DataDirectory::WriteAll(deadFd, "partial", 7));
    ::close(deadFd);
    // A transfer still running (here or in another instance) holds its lock.
    std::string running;
    // This descriptor stays open through the first cleanup. Its lock is what tells the file from
    // the dead one, whose name has the same form and the same process id.
    const int runningFd = DataDirectory::CreateTemp(dir / "tiger", running);
    ASSERT_GE(runningFd, 0);
    TempDir::Put(dir / "settings.json.tmp.Q1w2E3", "{}");
    TempDir::Put(dir / ".frog.Q1w2E3", "old partial");
    // ".hidden" has six letters after its dot but no second dot, so it is not taken for an older
    // temporary name.
    const std::vector<std::string> kept = {"shark", "settings.json", "Wordlark.xml", ".hidden",
                                           "settings.json.damaged"};
    for (const auto& k : kept) TempDir::Put(dir / k, "mine");
    std::filesystem::create_directory(dir / ".map.tmp-1-Ab3xYz");  // a directory is not ours
    TempDir::Put(outside / "precious", "keep");
    // The link's name passes as temporary, but it is no regular file: the cleanup must leave both
    // the link and the file it points to.
    std::filesystem::create_symlink(outside / "precious", dir / ".pie.tmp-1-Ab3xYz");

    std::vector<std::string> removed = data.RemoveLeftovers();
    // Both lists are sorted because the order in which a directory is read is not fixed, and the
    // random part of deadName is not known beforehand.
    std::sort(removed.begin(), removed.end());
    const std::string deadName = std::filesystem::path(dead).filename().string();
    std::vector<std::string> want = {".frog.Q1w2E3", deadName, "settings.json.tmp.Q1w2E3"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(removed, want);
    std::set<std::string> left(kept.begin(), kept.end());
    left.insert({std::filesystem::path(running).filename().string(), ".map.tmp-1-Ab3xYz",
                 ".pie.tmp-1-Ab3xYz"});
    EXPECT_EQ(dir.Entries(), left);
    EXPECT_EQ(TempDir::Get(outside / "precious"), "keep");

    // Once its writer lets go, the running transfer's file is a leftover too.
    ::close(runningFd);
    // Only the released file is reported: the first cleanup took the others, and the directory and
    // the link are passed over again.
    EXPECT_EQ(data.RemoveLeftovers(),
              std::vector<std::string>{std::filesystem::path(running).filename().string()});
    // A directory that does not exist gives an empty list, not an error.
    EXPECT_TRUE(DataDirectory(dir / "missing").RemoveLeftovers().empty());
}

TEST(DataDirectoryTest, FreeSpaceIsThatOfTheFileSystem) {
    TempDir dir;
    // Other tests write to the same file system meanwhile: bracket the reading. The slack is far
    // below the blocks reserved for root, so "free" instead of "available" still fails.
    const auto before = static_cast<int64_t>(std::filesystem::space(dir.Path()).available);
    const int64_t free = DataDirectory::FreeSpace(dir.Path());
    const auto after = static_cast<int64_t>(std::filesystem::space(dir.Path()).available);
    // 256 shifted left by 20 is 268435456 bytes, or 256 MiB, allowed on either side of the two
    // bracketing readings.
    constexpr int64_t kSlack = 256ll << 20;
    EXPECT_GE(free, std::min(before, after) - kSlack);
    EXPECT_LE(free, std::max(before, after) + kSlack);
    // Failure is reported as -1, which keeps it apart from a full disk with 0 bytes free.
    EXPECT_EQ(DataDirectory::FreeSpace(dir / "missing"), -1);
}

}  // namespace
}  // namespace wl
