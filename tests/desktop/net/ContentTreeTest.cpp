#include "platform/desktop/net/ContentTree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// outside_/secret and outside_/private/key must never be served; outside_/tree is the root.
class ContentTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(outside_ / "tree/android");
        fs::create_directories(outside_ / "private");
        test::TempDir::Put(outside_ / "secret", "keep out");
        test::TempDir::Put(outside_ / "private/key", "keep out");
        test::TempDir::Put(outside_ / "tree/android/Wordlark.xml", "manifest");
        test::TempDir::Put(outside_ / "tree/apple", "story");
        test::TempDir::Put(outside_ / "tree/a b", "spaced");
        fs::create_symlink(outside_ / "secret", outside_ / "tree/link");
        fs::create_symlink("../secret", outside_ / "tree/uplink");
        fs::create_symlink(outside_ / "private", outside_ / "tree/outdir");
        fs::create_symlink("android", outside_ / "tree/inner");
        fs::create_symlink(outside_ / "tree/apple", outside_ / "tree/abslink");
        ASSERT_EQ(::mkfifo((outside_ / "tree/fifo").c_str(), 0600), 0);
    }
    std::string Root() const { return outside_ / "tree"; }

    // What a request path opens: the file's bytes, or "" when refused.
    static std::string Served(const ContentTree& tree, const std::string& path) {
        ContentTree::File file = tree.Open(path);
        if (!file) return "";
        std::string bytes(file.Size(), '\0');
        if (::pread(file.Fd(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            return "<short read>";
        return bytes;
    }

    test::TempDir outside_;
};

struct PathCase {
    const char* path;
    const char* served;  // the file's bytes; empty: refused
};

class ContentTreePathTest : public ContentTreeTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ContentTreePathTest, OpensOnlyRegularFilesInsideTheTree) {
    ContentTree tree(Root(), "/magic/");
    ASSERT_TRUE(tree.IsOpen());
    EXPECT_EQ(Served(tree, GetParam().path), GetParam().served) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ContentTreePathTest,
    ::testing::Values(
        PathCase{"/magic/apple", "story"}, PathCase{"/magic/android/Wordlark.xml", "manifest"},
        PathCase{"/magic//android/Wordlark.xml", "manifest"},
        PathCase{"//magic///android//Wordlark.xml", "manifest"},
        // Escapes of ordinary characters mean those characters, in the prefix too.
        PathCase{"/magic/ap%70le", "story"}, PathCase{"/m%61gic/apple", "story"},
        PathCase{"/magic/a%20b", "spaced"},
        // Links that stay inside the tree are followed, relative or absolute.
        PathCase{"/magic/inner/Wordlark.xml", "manifest"}, PathCase{"/magic/abslink", "story"},
        // Climbing out, plainly or encoded.
        PathCase{"/magic/./apple", ""}, PathCase{"/magic/../secret", ""},
        PathCase{"/magic/android/../../secret", ""}, PathCase{"/magic/%2e%2e/secret", ""},
        PathCase{"/magic/android/%2E%2E/%2E%2E/secret", ""}, PathCase{"/magic/%2e/apple", ""},
        PathCase{"/magic/..%2fsecret", ""}, PathCase{"/magic/android%2f..%2f..%2fsecret", ""},
        PathCase{"/magic/a\\..\\secret", ""}, PathCase{"/magic/%5c..%5csecret", ""},
        // NUL, raw or encoded, must not cut a name short.
        PathCase{"/magic/apple%00.png", ""}, PathCase{"/magic/apple%00", ""},
        // Malformed escapes.
        PathCase{"/magic/apple%", ""}, PathCase{"/magic/apple%6", ""}, PathCase{"/magic/%zzapple", ""},
        // Links that lead out, to a file or through a folder.
        PathCase{"/magic/link", ""}, PathCase{"/magic/uplink", ""},
        PathCase{"/magic/outdir/key", ""},
        // Not regular files, or nothing below the prefix.
        PathCase{"/magic/android", ""}, PathCase{"/magic/fifo", ""}, PathCase{"/magic/", ""},
        PathCase{"/magic", ""}, PathCase{"/apple", ""}, PathCase{"/magicx/apple", ""},
        PathCase{"/magic/absent", ""}, PathCase{"", ""}));

TEST_F(ContentTreeTest, RawNulInAPathIsRefused) {
    ContentTree tree(Root(), "/magic/");
    EXPECT_EQ(Served(tree, std::string("/magic/apple\0.png", 17)), "");
    EXPECT_EQ(Served(tree, std::string("/magic/apple", 12)), "story");
}

TEST_F(ContentTreeTest, DeeperPrefixAndTheRootAsAPrefix) {
    ContentTree deep(Root(), "/content/v2/");
    EXPECT_EQ(Served(deep, "/content/v2/apple"), "story");
    EXPECT_EQ(Served(deep, "/content/apple"), "");
    EXPECT_EQ(Served(deep, "/magic/apple"), "");
    ContentTree top(Root(), "/");
    EXPECT_EQ(Served(top, "/apple"), "story");
    EXPECT_EQ(Served(top, "/../secret"), "");
}

TEST_F(ContentTreeTest, RelativePathIsDecodedAndJoined) {
    ContentTree tree(Root(), "/magic/");
    EXPECT_EQ(tree.RelativePath("/magic//android/%57ordlark.xml"), "android/Wordlark.xml");
    EXPECT_EQ(tree.RelativePath("/magic/%2e%2e/x"), std::nullopt);
}

TEST_F(ContentTreeTest, MissingRootServesNothing) {
    ContentTree tree(outside_ / "absent", "/magic/");
    EXPECT_FALSE(tree.IsOpen());
    EXPECT_EQ(Served(tree, "/magic/apple"), "");
}

TEST_F(ContentTreeTest, TheRootIsFixedWhenOpened) {
    // Moving another folder into the root's old place later does not widen what is served.
    ContentTree tree(Root(), "/magic/");
    fs::rename(Root(), outside_ / "moved");
    fs::create_directories(Root());
    test::TempDir::Put(outside_ / "tree/other", "planted");
    EXPECT_EQ(Served(tree, "/magic/apple"), "story");
    EXPECT_EQ(Served(tree, "/magic/other"), "");
}

}  // namespace
}  // namespace wl
