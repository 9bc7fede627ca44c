/*
 * Reads ad catalogues from a folder and checks what comes out. The sample folder must yield an
 * entry with a loadable picture for each listed slot, and small hand-written catalogues must be
 * refused with an error that names the reason. A result tests false when reading failed, and
 * error() is meaningful only then.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/ads/AdCatalog.h"
#include "platform/engine/ui/Sprite.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

const std::string kSamples = std::string(WORDLARK_DEFAULT_ROOT) + "/samples/ads";

TEST(AdCatalogTest, TheSampleContentHasAHouseAdForEverySlotTheAppNames) {
    auto catalog = AdCatalog::Read(kSamples);
    ASSERT_TRUE(catalog) << catalog.error();
    struct Case {
        const char* slot;
        const char* kind;
        int width, height;
    } cases[] = {{"wordlark-splash", "splash", 1080, 1920},
                 {"wordlark-splash-express", "splash", 1080, 1920},
                 {"wordlark-banner", "banner", 1080, 257},
                 {"wordlark-interstitial", "interstitial", 900, 1200},
                 {"wordlark-native-interstitial", "interstitial", 900, 1200},
                 {"wordlark-feed", "feed", 1080, 257},
                 {"wordlark-reward", "reward", 1080, 1920},
                 {"wordlark-fullscreen", "fullscreen", 900, 1200}};
    for (const auto& c : cases) {
        // Find returns null for an unknown slot, so the entry is asserted before it is used.
        const AdCatalog::Entry* e = catalog->Find(c.slot);
        ASSERT_NE(e, nullptr) << c.slot;
        EXPECT_EQ(e->kind, c.kind) << c.slot;
        // Loads the picture itself, so the expected width and height are compared with the file
        // and not with numbers from the catalogue.
        auto picture = Sprite::FromFile(e->picture);
        ASSERT_NE(picture, nullptr) << e->picture;
        EXPECT_EQ(picture->width, c.width) << c.slot;
        EXPECT_EQ(picture->height, c.height) << c.slot;
        EXPECT_FALSE(e->landing.empty()) << c.slot;
    }
    EXPECT_EQ(catalog->Find("wordlark-reward")->rewardAmount, 3);
    EXPECT_EQ(catalog->Find("wordlark-reward")->rewardName, "星星");
    EXPECT_EQ(catalog->Find("wordlark-splash")->seconds, 5);
    EXPECT_EQ(catalog->Find("nope"), nullptr);
    EXPECT_GT(catalog->app().bytes, 0);
}

TEST(AdCatalogTest, RefusesEntriesThatDoNotFitAndPicturesOutsideItsFolder) {
    // Each text breaks one rule. A 0 for "seconds" lies just below the allowed range, and the
    // repeated slot has two different kinds, which shows that the slot alone must be unique.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"[]", "is not an object with a list \"ads\""},
        {"{\"ads\": [{\"kind\": \"splash\", \"picture\": \"a.png\"}]}", "has no \"slot\""},
        {"{\"ads\": [{\"slot\": \"s\", \"kind\": \"popup\", \"picture\": \"a.png\"}]}", "no known \"kind\""},
        {"{\"ads\": [{\"slot\": \"s\", \"kind\": \"splash\", \"picture\": \"../a.png\"}]}", "plain picture file name"},
        {"{\"ads\": [{\"slot\": \"s\", \"kind\": \"splash\", \"picture\": \"/etc/a.png\"}]}", "plain picture file name"},
        {"{\"ads\": [{\"slot\": \"s\", \"kind\": \"splash\", \"picture\": \"a.png\", \"seconds\": 0}]}", "\"seconds\" must be 1 to 60"},
        {"{\"ads\": [{\"slot\": \"s\", \"kind\": \"splash\", \"picture\": \"a.png\"},"
         " {\"slot\": \"s\", \"kind\": \"feed\", \"picture\": \"a.png\"}]}", "slot \"s\" twice"},
        {"not json", "is not an object"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Read opens the file.
        std::ofstream(dir / AdCatalog::kFile) << c.json;
        auto catalog = AdCatalog::Read(dir.Path());
        ASSERT_FALSE(catalog) << c.json;
        EXPECT_NE(catalog.error().find(c.error), std::string::npos) << catalog.error();
    }
    // A folder without a catalogue has an error of its own, distinct from that of a file that does
    // not parse.
    test::TempDir empty;
    auto none = AdCatalog::Read(empty.Path());
    ASSERT_FALSE(none);
    EXPECT_NE(none.error().find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace wl
