/*
 * Runs the built wordlark-content program as a child process and checks its bundle verbs (pack,
 * validate, inspect, preview) by exit status, printed text and the files they leave. A test starts
 * from a DemoFiles, may spoil its JSON in memory, then writes it out as a folder for pack or as a
 * zip for the other verbs. The statuses expected are 0 for success, 1 for a bundle that is refused
 * and 2 for a bad command line. Changes to a DemoFiles must come before Source or Zip, since these
 * write the document as it stands at the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/desktop/bundle/ZipWriter.h"
#include "platform/desktop/render/PngJpegDecoder.h"
#include "tests/support/MediaFiles.h"
#include "tests/support/ProcessRun.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

std::string BundleToolPath() { return test::ProcessRun::Built("wordlark-content"); }

// The demo bundle's sources as a bundle holds them: its document and its model.
struct DemoFiles {
    nlohmann::json document = nlohmann::json::parse(
        test::TempDir::Get(test::SourcePath("samples/bundles/demo/bundle.json")));
    std::string model = test::TempDir::Get(test::SourcePath("samples/bundles/demo/model.gltf"));

    // A reference into document, so an edit made through it reaches the files written later. On a
    // non-const json, operator[] adds a missing key as null, so a changed sample shows up as odd
    // problems and not as a failed lookup here.
    nlohmann::json& Root() { return document["assets"]["demo"]["model"]; }
    nlohmann::json& JumpEvent() { return document["assets"]["Jump"]["clip"]["events"][0]; }
    // Keys are entry names inside the bundle. The model lies next to bundle.json in the samples
    // but goes under media/ here, which is the path the document's clips use, as in
    // media/model.gltf#Dive.
    std::map<std::string, std::string> Files() const {
        return {{"bundle.json", document.dump(1)}, {"media/model.gltf", model}};
    }
    // As a source folder under dir.
    std::string Source(const test::TempDir& dir) const {
        fs::create_directories(dir / "src/media");
        for (const auto& [name, bytes] : Files()) test::TempDir::Put(dir / ("src/" + name), bytes);
        return dir / "src";
    }
    // Zipped as it is, checked or not (the tool's pack would refuse a bad one).
    std::string Zip(const test::TempDir& dir, const std::string& name = "demo") const {
        // The default name matters: pack wants a model asset of the same name as the file, and the
        // demo's is "demo". A second call with the same directory and name replaces the earlier
        // zip.
        const std::string path = dir / name;
        // EXPECT and not ASSERT, because googletest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(ZipWriter::WriteAtomic(path, Files()));
        return path;
    }
};

class BundleVerbsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so an unbuilt tool gives one
    // clear message with its path.
    void SetUp() override { ASSERT_TRUE(fs::exists(BundleToolPath())) << BundleToolPath(); }
    test::ProcessRun Run(const std::string& args) {
        // No display: preview draws headless whatever the test's environment.
        return test::ProcessRun::Of("/usr/bin/env", "-u DISPLAY -u WAYLAND_DISPLAY '" +
                                                        BundleToolPath() + "' " + args, scratch);
    }
    // Keeps a path with spaces together as one argument. Nothing is escaped, so s must not hold a
    // single quote itself.
    static std::string Q(const std::string& s) { return "'" + s + "'"; }
    // googletest makes a new fixture object for each test, so no test sees another's files.
    // Bundles and pictures go to dir, while scratch is what ProcessRun is given to work with.
    test::TempDir dir, scratch;
};

// The demo's sources pack, and the packed file validates, lists what it holds and previews.
TEST_F(BundleVerbsTest, DemoPacksValidatesAndInspects) {
    DemoFiles demo;
    const std::string file = dir / "demo";
    auto pack = Run("bundle pack " + Q(demo.Source(dir)) + " " + Q(file));
    // Fatal, since the validate and inspect steps below read the file that this one writes.
    ASSERT_EQ(pack.status, 0) << pack.err;
    ASSERT_TRUE(fs::exists(file));

    auto validate = Run("bundle validate " + Q(file));
    EXPECT_EQ(validate.status, 0) << validate.err;
    EXPECT_NE(validate.out.find(": ok"), std::string::npos) << validate.out;

    auto inspect = Run("bundle inspect " + Q(file));
    ASSERT_EQ(inspect.status, 0) << inspect.err;
    // Each text is looked for on its own, so the order of the listing is not checked. The last one
    // takes its number from the model's source bytes, which ties the printed size to the unpacked
    // entry and not to the stored one.
    for (const std::string& line :
         {std::string("  demo: model"), std::string("  SharkAnim: controller"),
          std::string("parameter Next: bool"), std::string("state Swim (default): clip Swim"),
          std::string("state Jump: clip Jump"), std::string("event at 0.1 s: Log(\"jump\")"),
          std::string("[SkinnedMeshRenderer]"), std::string("Shark Collider"),
          std::string("[BoxCollider]"), std::string("Head Collider"),
          std::string("[SphereCollider]"), std::string("[DemoEventLog]"),
          "media/model.gltf: a glTF model, " + std::to_string(demo.model.size()) + " bytes"})
        EXPECT_NE(inspect.out.find(line), std::string::npos) << line << "\n" << inspect.out;
}

// Every problem of a bundle is listed, each naming what is wrong, and the status is 1.
TEST_F(BundleVerbsTest, ValidateListsEveryProblem) {
    struct Case {
        const char* what;
        std::function<void(DemoFiles&)> change;
        // Texts that must all occur in standard error. Other problems may be reported too, so a
        // case need not name everything its change causes.
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"unknown class",
         [](DemoFiles& d) { d.Root()["components"][1]["type"] = "TreasureChest"; },
         {"TreasureChest"}},
        {"unknown operation in an animation event",
         [](DemoFiles& d) { d.JumpEvent()["function"] = "Shout"; },
         {"animation event 'Shout'", "DemoEventLog"}},
        {"unknown field", [](DemoFiles& d) { d.Root()["components"][1]["fields"]["volume"] = 3; },
         {"volume"}},
        {"media the bundle lacks",
         [](DemoFiles& d) {
             d.document["assets"]["SharkAnim"]["controller"]["states"][0]["clip"] =
                 "media/model.gltf#Dive";
         },
         {"Dive"}},
        {"several at once, all listed (a class gone takes its events' receiver)",
         [](DemoFiles& d) {
             d.Root()["components"][1]["type"] = "TreasureChest";
             d.Root()["children"][0]["children"][0]["children"][0]["components"][0]["type"] =
                 "CapsuleCollider";
         },
         {"TreasureChest", "CapsuleCollider", "animation event 'Log'", "3 problems"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DemoFiles demo;
        // Before Zip, which serialises the document. Each round has a fresh DemoFiles, so changes
        // do not add up from case to case, though every zip lands on the same path.
        c.change(demo);
        auto r = Run("bundle validate " + Q(demo.Zip(dir)));
        EXPECT_EQ(r.status, 1);
        // Problems belong in standard error alone, so a script reading standard output sees
        // nothing for a bad bundle.
        EXPECT_EQ(r.out, "");
        for (const std::string& s : c.reported)
            EXPECT_NE(r.err.find(s), std::string::npos) << s << "\n" << r.err;
    }
}

TEST_F(BundleVerbsTest, FilesThatAreNoBundleFail) {
    // Starts with the two letters a zip file starts with, so a check of those alone would not be
    // enough to refuse it.
    test::TempDir::Put(dir / "demo", "PK not really a zip");
    for (const std::string verb : {"validate", "inspect", "preview"}) {
        SCOPED_TRACE(verb);
        auto r = Run("bundle " + verb + " " + Q(dir / "demo"));
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(dir / "demo"), std::string::npos) << r.err;
        auto missing = Run("bundle " + verb + " " + Q(dir / "nothing"));
        // A missing bundle file is status 1, like an unreadable one. Pack's missing source folder
        // is status 2 instead.
        EXPECT_EQ(missing.status, 1) << missing.err;
    }
    // Preview's default picture is the bundle's path plus ".png", so this is where a failed
    // preview would have left one.
    EXPECT_FALSE(fs::exists(dir / "demo.png"));
}

// A bad source is refused whole: every problem listed, nothing written, an older file kept.
TEST_F(BundleVerbsTest, PackRefusesBadSourcesAndKeepsTheOldFile) {
    DemoFiles demo;
    demo.Root()["components"][1]["type"] = "TreasureChest";
    demo.JumpEvent()["function"] = "Shout";
    const std::string source = demo.Source(dir);
    // Something recognisable at the target path, compared after the refused pack to show that the
    // file was not touched.
    test::TempDir::Put(dir / "demo", "the old one");
    auto r = Run("bundle pack " + Q(source) + " " + Q(dir / "demo"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("TreasureChest"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Shout"), std::string::npos) << r.err;
    EXPECT_EQ(test::TempDir::Get(dir / "demo"), "the old one");

    // A good source whose model does not bear the file's name.
    DemoFiles good;
    // The source goes to scratch because dir/src already holds the spoiled one. Only the output
    // name is wrong here: the model is "demo" and the file "shark".
    auto named = Run("bundle pack " + Q(good.Source(scratch)) + " " + Q(dir / "shark"));
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.err.find("no model asset named 'shark'"), std::string::npos) << named.err;
    EXPECT_FALSE(fs::exists(dir / "shark"));

    auto notDir = Run("bundle pack " + Q(dir / "nowhere") + " " + Q(dir / "demo"));
    EXPECT_EQ(notDir.status, 2) << notDir.err;
}

TEST_F(BundleVerbsTest, HelpAndBadArguments) {
    for (const std::string verb : {"pack", "inspect", "validate", "preview"}) {
        SCOPED_TRACE(verb);
        auto help = Run("bundle " + verb + " --help");
        EXPECT_EQ(help.status, 0);
        // rfind with position 0 can match only at the very start, so this tests that the output
        // begins with the usage line.
        EXPECT_EQ(help.out.rfind("usage: wordlark-content bundle " + verb, 0), 0u) << help.out;
        auto none = Run("bundle " + verb);
        EXPECT_EQ(none.status, 2);
        EXPECT_NE(none.err.find("usage: wordlark-content bundle " + verb), std::string::npos);
        auto unknown = Run("bundle " + verb + " a b c --loud");
        EXPECT_EQ(unknown.status, 2) << unknown.err;
    }
    DemoFiles demo;
    // A good bundle, so that status 2 below can come only from the option and not from the file.
    const std::string file = demo.Zip(dir);
    // The values cover text that is no number, a number far past the range of a float, and an
    // option with its value left off the end.
    for (const std::string args :
         {"--camera-orbit abc", "--camera-orbit ''", "--camera-orbit 1e99", "--screenshot ''",
          "--screenshot"}) {
        SCOPED_TRACE(args);
        auto r = Run("bundle preview " + Q(file) + " " + args);
        EXPECT_EQ(r.status, 2) << r.err;
    }
    EXPECT_EQ(Run("bundle").status, 2);
    EXPECT_EQ(Run("bundle --help").status, 0);
    EXPECT_EQ(Run("bundle squash x").status, 2);
}

// The fraction of pixels unlike the picture's corner (the background), and the picture.
double ModelShare(const std::string& png, RgbaImage& img) {
    std::string error;
    EXPECT_TRUE(PngJpegDecoder().DecodeFile(png, img, error)) << error;
    // Returns before a pixel is read or the area is divided by, both of which need a picture that
    // is not empty.
    if (img.width == 0) return 0;
    // Takes the top left pixel for the background, which holds as long as the model does not reach
    // that corner.
    const uint8_t* bg = img.at(0, 0);
    size_t unlike = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.at(x, y);
            // Sums the differences of red, green and blue. Ten in each makes 30 and still counts
            // as background; 11, 10 and 10 make 31 and count as model.
            if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 30)
                ++unlike;
        }
    // Converted to double before multiplying and dividing, so the area cannot overflow an int and
    // the share is not cut to 0.
    return double(unlike) / (double(img.width) * img.height);
}

// Headless, the preview draws the model itself, in the middle of the picture, seen from where
// the orbit puts the camera.
TEST_F(BundleVerbsTest, PreviewDrawsTheDemoModel) {
    DemoFiles demo;
    const std::string file = demo.Zip(dir);
    auto side = Run("bundle preview " + Q(file) + " --screenshot " + Q(dir / "side.png"));
    ASSERT_EQ(side.status, 0) << side.err;
    auto front = Run("bundle preview " + Q(file) + " --screenshot " + Q(dir / "front.png") +
                     " --camera-orbit 90");
    ASSERT_EQ(front.status, 0) << front.err;
    // Without --screenshot and without a display: next to the bundle.
    auto beside = Run("bundle preview " + Q(file));
    ASSERT_EQ(beside.status, 0) << beside.err;
    EXPECT_TRUE(fs::exists(file + ".png"));

    RgbaImage s, f;
    const double sideShare = ModelShare(dir / "side.png", s);
    const double frontShare = ModelShare(dir / "front.png", f);
    // The shark seen from its side fills far more of the picture than seen nose on.
    EXPECT_GT(sideShare, 0.04);
    EXPECT_LT(sideShare, 0.6) << "the model fits the picture";
    EXPECT_GT(frontShare, 0.02);
    // Relative to the side view: with a side share of 0.20 the front must stay under 0.16. Were
    // the orbit ignored, both shares would be equal and this would fail.
    EXPECT_LT(frontShare, sideShare * 0.8);
    // Fatal, so the pixels below are read only from a picture that was decoded at the expected
    // width.
    ASSERT_EQ(s.width, 800);
    const uint8_t* middle = s.at(s.width / 2, s.height / 2);
    const uint8_t* corner = s.at(0, 0);
    EXPECT_GT(std::abs(middle[0] - corner[0]) + std::abs(middle[2] - corner[2]), 30)
        << "the model's body is in the middle";
}

}  // namespace
}  // namespace wl
