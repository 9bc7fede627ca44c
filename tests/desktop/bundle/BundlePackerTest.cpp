/*
 * Packs source folders into bundle files and checks what the author gets back: a file that loads,
 * or a list of problems with the target left alone. A fixture is written out as a folder, the
 * packer turns it into a file beside that folder, and the result is read back by the validator and
 * the loader. An empty list of problems means success.
 */
#include <filesystem>

#include "platform/desktop/bundle/BundlePacker.h"
#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/BundleValidator.h"
#include "tests/support/BundleTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipFixture.h"

namespace wl::test {
namespace {

namespace fs = std::filesystem;

class BundlePackerTest : public BundleTest<ZipArchiveReader> {
protected:
    // Writes a fixture's files as a source folder.
    std::string Source(const BundleFixture& f) {
        const std::string src = dir / "src";
        for (const auto& [name, bytes] : f.Files()) {
            // Entry names may hold folders, as "media/pic.png" does, so the parent is made before
            // the file is written.
            fs::create_directories(fs::path(src + "/" + name).parent_path());
            TempDir::Put(src + "/" + name, bytes);
        }
        return src;
    }
    // Looks for a part of a message in the whole list, so tests depend neither on the order of
    // problems nor on their full text.
    bool Has(const std::vector<std::string>& problems, const std::string& part) {
        for (const auto& p : problems)
            if (p.find(part) != std::string::npos) return true;
        return false;
    }
    TempDir dir;
};

TEST_F(BundlePackerTest, AGoodSourcePacksIntoABundleThatLoads) {
    const std::string out = dir / "shark";
    auto problems = BundlePacker::Pack(Source(BundleFixture::Story()), out);
    ASSERT_TRUE(problems.empty()) << problems[0];
    EXPECT_TRUE(BundleValidator::CheckFile(out).empty());
    std::vector<std::string> loadProblems;
    auto bundle = AssetBundle::LoadFromFile(out, &loadProblems);
    ASSERT_NE(bundle, nullptr) << loadProblems[0];
    EXPECT_NE(bundle->LoadAsset("shark"), nullptr);
    // The whole listing is compared, so a leftover under another name would fail the test.
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"shark", "src"})) << "no temporary file left";
}

// The author sees every problem at once, and the old bundle stays as it was.
TEST_F(BundlePackerTest, ABadSourceListsEveryProblemAndWritesNothing) {
    BundleFixture f = BundleFixture::Story();
    f.Model()["components"][0]["type"] = "Dragon";
    f.Model()["children"][0]["components"][0]["fields"]["meshh"] = "Cube";
    f.Model()["components"][1]["fields"]["clip"] = "media/gone.wav";
    // The root's Probe became "Dragon" above, yet the expected problem is still about Probe: the
    // operation is looked up on the class the button names.
    f.Model()["components"].push_back(
        {{"type", "Button"},
         {"fields",
          {{"onClick", {{{"target", "Shark"}, {"component", "Probe"}, {"op", "Fly"}}}}}}});
    f.media["notes.txt"] = "todo";
    const std::string out = dir / "shark";
    // The content need not be a real bundle; it only has to come back unchanged.
    TempDir::Put(out, "old bundle");
    auto problems = BundlePacker::Pack(Source(f), out);
    EXPECT_TRUE(Has(problems, "entry 'notes.txt': not a kind of media"));
    EXPECT_TRUE(Has(problems, "unknown class 'Dragon'"));
    EXPECT_TRUE(Has(problems, "MeshFilter has no field 'meshh'"));
    EXPECT_TRUE(Has(problems, "resource 'media/gone.wav' not found"));
    EXPECT_TRUE(Has(problems, "Probe has no operation 'Fly'"));
    EXPECT_EQ(TempDir::Get(out), "old bundle");
}

TEST_F(BundlePackerTest, TheModelMustBearTheFileName) {
    // The source's model is called "shark", so a target called "whale" has no model to match.
    auto problems = BundlePacker::Pack(Source(BundleFixture::Story()), dir / "whale");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "no model asset named 'whale' (the file's name)");
    EXPECT_FALSE(fs::exists(dir / "whale"));
}

TEST_F(BundlePackerTest, LinksInTheSourceAreNotFollowed) {
    const std::string src = Source(BundleFixture::Story());
    TempDir::Put(dir / "secret.png", "x");
    // The link's target exists, so the refusal is for being a link and not for leading nowhere.
    fs::create_symlink(dir / "secret.png", src + "/media/secret.png");
    auto problems = BundlePacker::Pack(src, dir / "shark");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "'media/secret.png' is a link; links are not packed");
    EXPECT_TRUE(Has(BundlePacker::Pack(dir / "none", dir / "shark"), "is not a folder"));
}

// Checking a packed file lists the problems of every model and entry too.
TEST_F(BundlePackerTest, ValidatingAFileListsAllItsProblems) {
    BundleFixture f = BundleFixture::Story();
    f.Model()["components"][0]["type"] = "Dragon";
    f.Model()["children"][0]["children"][0]["components"][0]["fields"]["tagg"] = "x";
    ZipFixture z;
    z.files = f.Files();
    z.files["media/pic.png"] = std::string(4000, 'p');
    std::string bytes = z.Bytes();
    // The damage has to follow the zipping, which records the checksum of the good bytes.
    bytes[ZipFixture::DataOffset(bytes, "media/pic.png") + 5] ^= 1;
    TempDir::Put(dir / "shark", bytes);
    auto problems = BundleValidator::CheckFile(dir / "shark");
    // An exact count: checksum, class, event and field give one problem each, with no repeats.
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_TRUE(Has(problems, "entry 'media/pic.png': CRC error"));
    EXPECT_TRUE(Has(problems, "unknown class 'Dragon'"));
    // Without its probe the root's animator has no receiver for the clip's event.
    EXPECT_TRUE(Has(problems, "animation event 'Say' of clip 'Swim' at 0.1 s has no receiver"));
    EXPECT_TRUE(Has(problems, "Probe has no field 'tagg'"));
}

}  // namespace
}  // namespace wl::test
