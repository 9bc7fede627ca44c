/*
 * Checks that HtmlColor::TryParse accepts hash notation and colour names, and refuses other text
 * without touching the output. One test runs over a table in which a case without an expected
 * colour must be refused.
 */
#include "content/HtmlColor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wl {
namespace {

struct ColorCase {
    const char* text;
    std::optional<Color> expected;  // none: rejected
};

class HtmlColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColorTest, ParsesOrRejects) {
    const ColorCase& c = GetParam();
    // Differs from every expected colour, so a write on refusal or a missing write on success
    // shows.
    const Color untouched{0.25f, 0.5f, 0.75f, 0.125f};
    Color out = untouched;
    const bool ok = HtmlColor::TryParse(c.text, out);
    ASSERT_EQ(ok, c.expected.has_value()) << c.text;
    EXPECT_EQ(out, ok ? *c.expected : untouched) << c.text;
}

// Short forms double each digit: "#F80" reads as FF 88 00, giving 255, 136, 0. Only 3, 4, 6 or 8
// digits are accepted, and surrounding spaces are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Notation, HtmlColorTest,
    ::testing::Values(ColorCase{"#FF8000", Color::FromBytes(255, 128, 0)},
                      ColorCase{"#ff800080", Color::FromBytes(255, 128, 0, 128)},
                      ColorCase{"#F80", Color::FromBytes(255, 136, 0)},
                      ColorCase{"#F808", Color::FromBytes(255, 136, 0, 136)},
                      ColorCase{"#00000000", Color{0, 0, 0, 0}},
                      ColorCase{"red", Color{1, 0, 0, 1}}, ColorCase{"Teal", Color::FromBytes(0, 128, 128)},
                      ColorCase{"", std::nullopt}, ColorCase{"#", std::nullopt},
                      ColorCase{"#12345", std::nullopt}, ColorCase{"#1234567", std::nullopt},
                      ColorCase{"#GG0000", std::nullopt}, ColorCase{"FF0000", std::nullopt},
                      ColorCase{" #FF0000", std::nullopt}, ColorCase{"#FF0000 ", std::nullopt},
                      ColorCase{"reddish", std::nullopt}));

}  // namespace
}  // namespace wl
