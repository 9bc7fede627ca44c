/*
 * Reads JSON entries into an AR configuration through its field codec and checks the fields and
 * the errors gathered in the scene context. Good entries change the fields they name, and a later
 * partial read keeps the rest; a bad one leaves one error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/ar/MakerArConfig.h"

namespace wl::test {
namespace {

// Minimal context for the codec: every object lookup gives null, so these reads depend on the JSON
// alone.
class NoObjects : public SceneContext {
public:
    NoObjects() : SceneContext("scene") {}
    GameObject* ResolveObject(const std::string&) const override { return nullptr; }
};

TEST(MakerArConfigTest, ASceneSetsTheSessionConfiguration) {
    MakerArConfig c;
    NoObjects ctx;
    FieldCodec<MakerArConfig>::Read(
        c, {{"planeFinding", "both"}, {"lightEstimation", false}, {"autoFocus", false}}, ctx, "Config");
    EXPECT_TRUE(ctx.errors().empty());
    EXPECT_EQ(c.planeFinding, MakerArConfig::PlaneFinding::Both);
    EXPECT_FALSE(c.lightEstimation);
    EXPECT_FALSE(c.autoFocus);
    EXPECT_TRUE(c.FindsHorizontalPlanes());
    // Second read into the same object: planeFinding moves from both to vertical, while autoFocus
    // keeps the false set earlier.
    FieldCodec<MakerArConfig>::Read(c, {{"planeFinding", "vertical"}}, ctx, "Config");
    EXPECT_FALSE(c.FindsHorizontalPlanes());
    EXPECT_FALSE(c.autoFocus) << "entries not given stay";
}

TEST(MakerArConfigTest, ABadEntryIsReportedAndChangesNothing) {
    struct Case {
        nlohmann::json value;
        const char* named;
    } cases[] = {
        {"horizontal", "Config"},
        {{{"planeFinding", "sideways"}}, "Config.planeFinding"},
        {{{"lightEstimation", 1}}, "Config.lightEstimation"},
        {{{"autoFocus", false}, {"zoom", 2}}, "unknown AR configuration entry 'zoom'"},
    };
    for (const Case& c : cases) {
        // A new config and context per case, so the single error and the default values belong to
        // that case.
        MakerArConfig config;
        NoObjects ctx;
        FieldCodec<MakerArConfig>::Read(config, c.value, ctx, "Config");
        ASSERT_EQ(ctx.errors().size(), 1u) << c.value.dump();
        EXPECT_NE(ctx.errors()[0].find(c.named), std::string::npos) << ctx.errors()[0];
        EXPECT_EQ(config.planeFinding, MakerArConfig::PlaneFinding::Horizontal);
        EXPECT_TRUE(config.autoFocus) << c.value.dump();
    }
}

}  // namespace
}  // namespace wl::test
