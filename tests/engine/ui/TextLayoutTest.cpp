/*
 * Checks text layout with a fixed shaping, so positions can be worked out by hand. UTF-8 is
 * decoded to code points, lines are broken by width and by LineBreakRules, and the visible
 * characters become quads placed by the anchor. The fixture's Shape wraps this path for most
 * layout tests; decoding and the break rules are also tested on their own.
 */
#include "platform/engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/LineBreakRules.h"
#include "tests/support/FixedTextShaping.h"

namespace wl {
namespace {

// Layout numbers on the fixed shaping: Latin 10 px, Chinese 20 px wide at size 20.
class TextLayoutTest : public ::testing::Test {
protected:
    // A width of 0 means no wrapping, so a line then ends at a newline or at the end of the text.
    // Each call uses a new TextLayout on the shared shaping_.
    TextLayout::Layout Shape(const std::string& text, float width = 0,
                             TextAnchor anchor = TextAnchor::UpperLeft, float height = 0) {
        TextLayout layout(shaping_);
        TextLayout::Request r;
        r.characters = TextLayout::FromUtf8(text);
        r.fontSize = 20;
        r.width = width;
        r.height = height;
        r.alignment = anchor;
        return layout.Shape(r);
    }
    // Line bounds count code points, not bytes, with the end excluded, so the text has to be
    // decoded before it is cut.
    std::u32string LineText(const std::string& text, const TextLayout::Line& line) {
        auto chars = TextLayout::FromUtf8(text);
        std::u32string s;
        for (int i = line.begin; i < line.end; ++i) s += chars[static_cast<size_t>(i)].code;
        return s;
    }
    test::FixedTextShaping shaping_;
};

TEST_F(TextLayoutTest, LinesBreakAtTheWidthByTheBreakRules) {
    struct Case {
        std::string name, text;
        float width;
        std::vector<std::u32string> lines;
    };
    // "ab cd" at 40 has room for "ab c" but not for "d", so the break goes back to the space,
    // which stays on the first line. In the row with the comma, two characters would fit, but the
    // comma may not start a line and takes the one before it along. A word without a break point
    // is cut where the width runs out.
    const Case cases[] = {
        {"fits exactly", "abcd", 40, {U"abcd"}},
        {"english at the space", "ab cd", 40, {U"ab ", U"cd"}},
        {"chinese between characters", "你好世界", 50, {U"你好", U"世界"}},
        {"no closing mark at a line start", "你好，世界", 40, {U"你", U"好，", U"世界"}},
        {"a long word is cut", "abcdefgh", 30, {U"abc", U"def", U"gh"}},
        {"newline", "ab\ncd", 0, {U"ab", U"cd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layout = Shape(c.text, c.width);
        // Must hold before the loop indexes layout.lines.
        ASSERT_EQ(layout.lines.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(LineText(c.text, layout.lines[i]), c.lines[i]);
    }
}

TEST_F(TextLayoutTest, GlyphQuadsSitOnTheBaselineAtTheirAtlasCells) {
    auto layout = Shape("a你", 0);
    ASSERT_EQ(layout.quads.size(), 2u);
    // Ascender 16 from the top, picture top 16 above the baseline: both start at y 0.
    EXPECT_EQ(layout.quads[0].rect, (Rect{0, 0, 10, 20}));
    EXPECT_EQ(layout.quads[1].rect, (Rect{10, 0, 10, 20}));
    // The atlas page is 1024 wide with cells of 64, so 16 fit in a row. 'a' is 97, which is column
    // 1, row 6.
    const float cell = 64.f / 1024;
    EXPECT_FLOAT_EQ(layout.quads[0].u0, ('a' % 16) * cell);
    EXPECT_FLOAT_EQ(layout.quads[0].v0, ('a' / 16) * cell);
    // The quad covers the 10 px of the glyph, not the whole 64 px cell.
    EXPECT_FLOAT_EQ(layout.quads[0].u1 - layout.quads[0].u0, 10.f / 1024);
    EXPECT_EQ(layout.quads[0].page, 0);
    // The two characters lie on different atlas pages, so the page has to be read per quad.
    EXPECT_EQ(layout.quads[1].page, 1);
    EXPECT_EQ(layout.height, 25);  // one line of 1.25 × 20
}

TEST_F(TextLayoutTest, AnchorsPlaceLinesInTheBox) {
    struct Case {
        TextAnchor anchor;
        float x, top;
    };
    // "ab" is 20 wide and 25 tall in a 100 x 65 box.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},     {TextAnchor::UpperCenter, 40, 0},
        {TextAnchor::MiddleRight, 80, 20}, {TextAnchor::LowerCenter, 40, 40},
    };
    // Centring gives (100 - 20) / 2 = 40 across and (65 - 25) / 2 = 20 down; the right and lower
    // anchors use the full remainder, 80 and 40.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        auto layout = Shape("ab", 100, c.anchor, 65);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_EQ(layout.lines[0].x, c.x);
        EXPECT_EQ(layout.lines[0].top, c.top);
        // The quads have to move with the line, not just its record.
        EXPECT_EQ(layout.quads[0].rect.x, c.x);
    }
}

TEST_F(TextLayoutTest, SpacesSwallowedByAWrapShowNothingAndTheFontIsPassedOn) {
    TextLayout layout(shaping_);
    TextLayout::Request r;
    r.characters = TextLayout::FromUtf8("ab  cd");
    r.fontSize = 20;
    // "ab" and one space fill the 30 px; the second space does not fit and is swallowed by the
    // wrap, not carried to the next line.
    r.width = 30;
    r.font = "Title";
    auto out = layout.Shape(r);
    ASSERT_EQ(out.lines.size(), 2u);
    // Four letters, no quads for the spaces. The character index still counts them, so "c" is 4.
    ASSERT_EQ(out.quads.size(), 4u);
    EXPECT_EQ(out.quads[2].character, 4);
    EXPECT_EQ(out.quads[2].rect.x, 0);  // "c" starts the second line
    ASSERT_FALSE(shaping_.fonts.empty());
    EXPECT_EQ(shaping_.fonts.front(), "Title");
}

TEST(TextLayoutUtf8Test, DamagedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string name;
        std::string bytes;
        std::u32string expected;
    };
    // Each byte that cannot be decoded becomes its own U+FFFD, so a three-byte character cut after
    // two bytes gives two. The literal "a\x80" "b" is split because "b" would otherwise be read as
    // another hex digit.
    const Case cases[] = {
        {"ascii", "ab", U"ab"},
        {"two, three and four bytes", "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80", U"é你😀"},
        {"lone continuation", "a\x80" "b", U"a\uFFFDb"},
        {"cut at the end", "a\xE4\xBD", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::u32string got;
        for (const auto& ch : TextLayout::FromUtf8(c.bytes)) got += ch.code;
        EXPECT_EQ(got, c.expected);
    }
}

TEST(LineBreakRulesTest, BreaksBetweenChineseAndAfterSpacesOnly) {
    struct Case {
        char32_t before, after;
        bool breaks;
    };
    // Both orders of a Latin letter next to a Chinese one allow a break. Closing marks stay with
    // what is before them and opening marks with what follows. A break is allowed after a space
    // but not before it, which keeps spaces at line ends.
    const Case cases[] = {
        {U'a', U'b', false}, {U' ', U'b', true},  {U'a', U' ', false}, {U'你', U'好', true},
        {U'a', U'你', true}, {U'你', U'a', true}, {U'你', U'，', false}, {U'“', U'你', false},
        {U'你', U'。', false}, {U'a', U'!', false}, {U'。', U'你', true}, {U'（', U'a', false},
    };
    for (const auto& c : cases) {
        // Prints the code points as numbers, since to_string takes a char32_t as an integer.
        SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.after));
        EXPECT_EQ(LineBreakRules::CanBreakBetween(c.before, c.after), c.breaks);
    }
}

}  // namespace
}  // namespace wl
