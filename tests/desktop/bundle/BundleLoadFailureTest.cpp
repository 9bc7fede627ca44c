/*
 * Writes damaged story bundles to a temporary file and loads them, expecting no bundle, a reason
 * on the request and a log line with path and reason. A case changes the good fixture at one of
 * three stages: its JSON or media before zipping, an entry's name in the zip, or the finished
 * bytes. Two further tests back this up: the unchanged fixture has to load, and damage to a file
 * must not reach a bundle loaded from it earlier.
 */
#include <functional>

#include "platform/desktop/bundle/ZipArchiveReader.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "tests/support/BundleTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipFixture.h"

namespace wl::test {
namespace {

// Real zip files through the desktop's reader and the asynchronous load the app uses.
class BundleLoadFailureTest : public BundleTest<ZipArchiveReader> {
protected:
    // The framework makes a new fixture object for each test, so tests do not share this folder.
    TempDir dir;
};

// Zip bytes from a story fixture changed by a case.
std::string Zip(const std::function<void(BundleFixture&)>& change) {
    // The files are gathered after the change, so that edits to the document and to the media both
    // reach the zip.
    BundleFixture f = BundleFixture::Story();
    change(f);
    ZipFixture z;
    z.files = f.Files();
    return z.Bytes();
}

// Zip bytes of the story with one more media entry whose name the writer is given as a
// placeholder of the same length and the case then puts in place.
std::string ZipWithEntry(const std::string& placeholder, const std::string& name) {
    // The lengths must match because a zip records the offsets of its parts, and a longer or
    // shorter name would shift what follows. For example "xetc/a.png" and "/etc/a.png" both have
    // 10 characters.
    ZipFixture z;
    z.files = BundleFixture::Story().Files();
    z.files[placeholder] = "x";
    return z.BytesRenaming(placeholder, name);
}

// Every way a story file can be bad gives no bundle, and one error line naming the file and
// the reason; none crashes or hangs. The reason is the request's error too.
TEST_F(BundleLoadFailureTest, EachBadBundleFailsNamingTheFileAndTheReason) {
    struct Case {
        const char* what;
        // A function, so that each zip is built only when its case runs.
        std::function<std::string()> bytes;
        // A part of the expected message; text before or after it is left open.
        const char* reason;
    };
    using F = BundleFixture&;
    // Cases reach the root object's components by index: 0 is the Probe, 1 the AudioSource and 2
    // the Animator. New components are appended, which leaves these positions alone.
    const std::vector<Case> cases = {
        {"unknown class",
         [] { return Zip([](F f) { f.Model()["components"][0]["type"] = "Dragon"; }); },
         "model 'shark': object 'Shark': unknown class 'Dragon'"},
        {"unknown field",
         [] { return Zip([](F f) { f.Model()["components"][0]["fields"]["colour"] = 1; }); },
         "model 'shark': Probe has no field 'colour'"},
        {"unknown operation in a button",
         [] {
             return Zip([](F f) {
                 // Target and component are both good here, so the operation is the one thing left
                 // to refuse.
                 f.Model()["components"].push_back(
                     {{"type", "Button"},
                      {"fields",
                       {{"onClick",
                         {{{"target", "Body/Tail"}, {"component", "Probe"}, {"op", "Fly"}}}}}}});
             });
         },
         "field 'onClick': Probe has no operation 'Fly'"},
        {"unknown class in a button",
         [] {
             return Zip([](F f) {
                 f.Model()["components"].push_back(
                     {{"type", "Button"},
                      {"fields",
                       {{"onClick",
                         {{{"target", "Shark"}, {"component", "Shell"}, {"op", "Run"}}}}}}});
             });
         },
         "field 'onClick': unknown class 'Shell'"},
        {"reference outside the model",
         [] { return Zip([](F f) { f.Model()["components"][0]["fields"]["peer"] = "Ghost"; }); },
         "field 'peer': no object 'Ghost'"},
        {"unknown operation in an animation event",
         [] {
             return Zip([](F f) {
                 // The event keeps its text, so the search is for an operation "Bite" that takes a
                 // text. The message lists the components that were tried on the object.
                 f.document["assets"]["Swim"]["clip"]["events"][0]["function"] = "Bite";
             });
         },
         "model 'shark': object 'Shark': animation event 'Bite' of clip 'Swim' at 0.1 s has "
         "no receiver taking a text (tried Transform, Probe, AudioSource, Animator)"},
        {"animation event with an argument its operation does not take",
         [] {
             return Zip([](F f) {
                 auto& e = f.document["assets"]["Swim"]["clip"]["events"][0];
                 // The first event is turned into one that is accepted, which leaves the added one
                 // at 0.5 s as the event to fail.
                 e.erase("text");
                 e["function"] = "Ping";  // takes nothing: any argument is dropped, so fine
                 f.document["assets"]["Swim"]["clip"]["events"].push_back(
                     {{"time", 0.5}, {"function", "Add"}, {"text", "two"}});
             });
         },
         "animation event 'Add' of clip 'Swim' at 0.5 s has no receiver taking a text"},
        {"controller naming a clip the bundle lacks",
         [] {
             return Zip([](F f) {
                 // The reason is matched only as far as the asset's name, so the wording after it
                 // is free to change.
                 f.document["assets"]["SharkAnim"]["controller"]["states"][0]["clip"] = "Dive";
             });
         },
         "asset 'SharkAnim': "},
        {"animator naming a controller the bundle lacks",
         [] {
             return Zip([](F f) { f.Model()["components"][2]["fields"]["controller"] = "Other"; });
         },
         "field 'controller': resource 'Other' not found"},
        {"absolute entry name", [] { return ZipWithEntry("xetc/a.png", "/etc/a.png"); },
         "entry '/etc/a.png': name is an absolute path"},
        {"parent in an entry name", [] { return ZipWithEntry("xx/up.png", "../up.png"); },
         "entry '../up.png': name holds \"..\""},
        {"backslash in an entry name", [] { return ZipWithEntry("media/x.png", "media\\x.png"); },
         "entry 'media\\x.png': name holds a backslash"},
        {"oversize entry",
         [] {
             std::string b = Zip([](F) {});
             // Only the claimed size changes, not the data: 300u << 20 is 314572800, above the
             // limit of 268435456, which is 256 << 20. The entry is thus refused for its claim.
             ZipFixture::ClaimSize(b, "media/roar.wav", 300u << 20);
             return b;
         },
         "entry 'media/roar.wav': 314572800 bytes, more than 268435456"},
        {"zip bomb",
         [] { return Zip([](F f) { f.media["media/quiet.wav"] = std::string(16 << 20, '\0'); }); },
         "entry 'media/quiet.wav': inflates 16777216 bytes from"},
        {"truncated file",
         [] {
             std::string b = Zip([](F) {});
             // A zip keeps its directory at the end, so the first half alone has lost the list of
             // its entries.
             return b.substr(0, b.size() / 2);
         },
         "not a readable zip archive"},
        {"checksum mismatch",
         [] {
             std::string b = Zip([](F f) { f.media["media/pic.png"] = std::string(5000, 'p'); });
             // Flips one bit ten bytes into the entry's data. The headers and the recorded
             // checksum stay as they were, so the archive opens and the mismatch shows when the
             // entry is read.
             b[ZipFixture::DataOffset(b, "media/pic.png") + 10] ^= 1;
             return b;
         },
         "entry 'media/pic.png': CRC error"},
        {"missing media reference",
         [] {
             return Zip(
                 [](F f) { f.Model()["components"][1]["fields"]["clip"] = "media/gone.wav"; });
         },
         "field 'clip': resource 'media/gone.wav' not found"},
        {"media of the wrong kind",
         [] {
             // The name does exist in the bundle, so the lookup succeeds and the check of the
             // asset's kind has to refuse it.
             return Zip([](F f) { f.Model()["components"][1]["fields"]["clip"] = "SharkSkin"; });
         },
         "field 'clip': bundle asset 'SharkSkin' is a Material, not of kind AudioClip"},
        {"damaged media",
         [] { return Zip([](F f) { f.media["media/roar.wav"] = "RIFF....WAVEjunk"; }); },
         "field 'clip': bundle media 'media/roar.wav' is not readable as a sound"},
        {"entry that is no media", [] { return Zip([](F f) { f.media["media/run.sh"] = "rm"; }); },
         "entry 'media/run.sh': not a kind of media a bundle holds"},
        {"bad JSON",
         [] {
             ZipFixture z;
             z.files = BundleFixture::Story().Files();
             // The broken text replaces the finished entry, because the fixture's document is a
             // JSON value and could not hold it.
             z.files["bundle.json"] = "{\"bundle\": 1, \"assets\": {";
             return z.Bytes();
         },
         "bundle.json: not valid JSON"},
        {"no bundle.json",
         [] {
             ZipFixture z;
             // Takes the media alone, so the zip is well formed but has no document.
             z.files = BundleFixture::Story().media;
             return z.Bytes();
         },
         "no bundle.json"},
        {"key twice",
         [] {
             ZipFixture z;
             z.files = BundleFixture::Story().Files();
             // Written as raw text because a JSON object in memory keeps one value per key and
             // would lose the repeat.
             z.files["bundle.json"] = R"({"bundle": 1, "bundle": 1, "assets": {}})";
             return z.Bytes();
         },
         "bundle.json: key 'bundle' appears twice in one object"},
        {"unknown key in an object", [] { return Zip([](F f) { f.Model()["nmae"] = "x"; }); },
         "object 'Shark': unknown key 'nmae'"},
        {"fractional integer",
         [] { return Zip([](F f) { f.Model()["components"][0]["fields"]["count"] = 2.5; }); },
         "field 'count' expects an integer"},
        {"built-in prefab",
         [] {
             return Zip([](F f) {
                 // The added child names a prefab and no components; the refusal is for the prefab
                 // itself.
                 f.Model()["children"].push_back({{"prefab", "Panels/QuitPanel"}});
             });
         },
         "built-in prefabs cannot be used here"},
        {"unknown shader",
         [] {
             return Zip([](F f) {
                 f.document["assets"]["SharkSkin"]["material"]["shader"] = "Custom/Steal";
             });
         },
         "asset 'SharkSkin': unknown shader 'Custom/Steal'"},
        {"wrong version", [] { return Zip([](F f) { f.document["bundle"] = 2; }); },
         "bundle.json: \"bundle\" must be 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir / "shark";
        // Each case overwrites the file of the one before at the same path.
        TempDir::Put(path, c.bytes());
        // Lines of earlier cases have to go, or they could satisfy the log checks of this one.
        lines.clear();
        auto request = Load(path);
        // A failed load must also finish. Nothing below waits for it, so the results may be read
        // only once this holds.
        ASSERT_TRUE(request->isDone);
        EXPECT_EQ(request->assetBundle, nullptr);
        // The request carries the reason, while the log line also puts the path in front.
        EXPECT_NE(request->error.find(c.reason), std::string::npos) << request->error;
        EXPECT_TRUE(Logged("E AssetBundle " + path + ": ")) << "names the file";
        EXPECT_TRUE(Logged(c.reason)) << "names the reason";
    }
}

// The same file read well: the cases above fail for their own damage, not the fixture's.
TEST_F(BundleLoadFailureTest, TheUndamagedFixtureLoads) {
    const std::string path = dir / "shark";
    TempDir::Put(path, Zip([](BundleFixture&) {}));
    auto request = Load(path);
    ASSERT_NE(request->assetBundle, nullptr) << request->error;
    // Instantiating goes beyond reading the zip: the model is built from its components and
    // references as well.
    EXPECT_NE(AssetBundle::Instantiate(request->assetBundle->LoadAsset("shark")), nullptr);
    EXPECT_FALSE(Logged("E "));
}

// A story file damaged on disk (cut short, replaced by a directory, emptied) after it was
// loaded once: the next load fails cleanly and the earlier bundle goes on working.
TEST_F(BundleLoadFailureTest, AFileDamagedBetweenLoadsFailsTheNextLoadOnly) {
    const std::string path = dir / "shark";
    TempDir::Put(path, Zip([](BundleFixture&) {}));
    // Keeps only the bundle; the request is released at the end of the statement, so the bundle
    // has to live without it.
    auto first = Load(path)->assetBundle;
    ASSERT_NE(first, nullptr);
    TempDir::Put(path, "");
    EXPECT_EQ(Load(path)->error, "empty file");
    // The file has to be removed first, since a directory cannot be created over an existing file.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(Load(path)->error, "not a file");
    // By now the path is a directory, so this model can come only from what the first load kept.
    EXPECT_NE(AssetBundle::Instantiate(first->LoadAsset("shark")), nullptr);
}

}  // namespace
}  // namespace wl::test
