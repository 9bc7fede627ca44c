/*
 * Checks the path from marked-up UTF-8 to coloured vertices. RichText::Parse turns a string into
 * one styled glyph per character and removes the tags it understands. Text builds a mesh from its
 * text and colour in ForceMeshUpdate and hands out four colours per character through
 * VertexColors. Edits to textInfo need UpdateVertexData to show, and a change of text or base
 * colour makes the lookup return null until mesh and settings match again.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/Text.h"

namespace wl::test {
namespace {

// The last three strings run in parallel, one entry per character left after parsing.
struct ParseCase {
    const char* name;
    const char* input;
    bool markup;
    std::u32string characters;
    std::string visible;  // 'v' visible, '.' white space
    std::string colored;  // 'c' from a colour tag, '-' not
};

TEST(RichTextTest, CharactersVisibilityAndTagColours) {
    // Tags that are unknown, malformed or unmatched are kept as ordinary characters, so no text is
    // lost. Bad UTF-8 yields one U+FFFD per byte: the three bytes of a surrogate half give three
    // of them. The last row, U+10FFFF, is the highest valid code point and must pass.
    const ParseCase cases[] = {
        {"plain ascii", "a b", true, U"a b", "v.v", "---"},
        {"chinese with ideographic space", "你好\u3000世", true, U"你好\u3000世", "vv.v", "----"},
        {"colour tag spans its text", "x<color=#00FFFF>yz</color>w", true, U"xyzw", "vvvv", "-cc-"},
        {"bold and size tags vanish", "<b>a</b><size=40>b</size>", true, U"ab", "vv", "--"},
        {"unknown tag stays text", "<u>a", true, U"<u>a", "vvvv", "----"},
        {"unclosed bracket stays text", "a<b", true, U"a<b", "vvv", "---"},
        {"stray closing tag stays text", "</b>", true, U"</b>", "vvvv", "----"},
        {"markup off keeps tags", "<b>a</b>", false, U"<b>a</b>", "vvvvvvvv", "--------"},
        {"bad colour stays text", "<color=#12>a", true, U"<color=#12>a", "vvvvvvvvvvvv", "------------"},
        {"malformed utf-8 becomes replacement", "a\xff", true, U"a\uFFFD", "vv", "--"},
        {"past U+10FFFF, byte by byte", "\xf7\x83\x83\x83", true, U"\uFFFD\uFFFD\uFFFD\uFFFD",
         "vvvv", "----"},
        {"overlong slash", "\xc0\xaf", true, U"\uFFFD\uFFFD", "vv", "--"},
        {"surrogate half", "\xed\xa0\x80", true, U"\uFFFD\uFFFD\uFFFD", "vvv", "---"},
        {"largest code point kept", "\xf4\x8f\xbf\xbf", true, U"\U0010FFFF", "v", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto glyphs = RichText::Parse(c.input, c.markup);
        std::u32string chars;
        std::string visible, colored;
        // Rebuilds the three parallel strings from the glyphs, so one comparison covers a whole
        // property.
        for (auto& g : glyphs) {
            chars.push_back(g.character);
            visible.push_back(g.isVisible ? 'v' : '.');
            colored.push_back(g.hasColor ? 'c' : '-');
        }
        EXPECT_TRUE(chars == c.characters);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(colored, c.colored);
    }
}

TEST(RichTextTest, StylesNestAndCloseInnermostFirst) {
    // A closing tag returns to the style around it: "c" is red again after the blue "b". The last
    // two hex digits of the inner colour are alpha, 0x80 = 128.
    auto g = RichText::Parse("<color=red>a<color=#0000FF80>b</color>c</color><b><i>d</i></b><size=30>e", true);
    // Stops the test on a wrong count, as the lines below index the glyphs directly.
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(g[1].color, Color::FromBytes(0, 0, 255, 128));
    EXPECT_EQ(g[2].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(g[3].bold && g[3].italic);
    EXPECT_FALSE(g[2].bold);
    EXPECT_EQ(g[4].size, 30);
    // A size of 0 means that no size tag applies.
    EXPECT_EQ(g[3].size, 0);
}

// Values that do not fit an int stop at 2147483647. Unchecked, 4294967295 would wrap to -1 in 32
// bits, and the 30-digit number is too long even for 64 bits.
TEST(RichTextTest, SizesPastIntAreTheLargestNeverNegative) {
    const struct {
        const char* input;
        int size;
    } cases[] = {
        {"<size=2147483647>a", 2147483647},
        {"<size=2147483648>a", 2147483647},
        {"<size=4294967295>a", 2147483647},
        {"<size=666666666666666666666666666666>a", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto g = RichText::Parse(c.input, true);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].size, c.size);
    }
}

TEST(TextTest, LayoutGivesEachCharacterFourVertexColoursFromTagsAndBaseColour) {
    Text t;
    // Base alpha 0 shows whether a tag colour replaces the base or is multiplied with it: the red
    // "b" must come out with alpha 255.
    t.color = {1, 1, 1, 0};
    t.text = "a<color=#FF0000>b</color> c";
    EXPECT_EQ(t.VertexColors(0), nullptr);  // not laid out yet
    t.ForceMeshUpdate();
    const TextInfo& info = t.textInfo;
    ASSERT_EQ(info.characterCount, 4);
    ASSERT_EQ(info.meshInfo.size(), 1u);
    // Four characters times four vertices. The space is invisible but keeps its slots, so the
    // vertices of character i start at 4 * i.
    ASSERT_EQ(info.meshInfo[0].colors32.size(), 16u);
    const Color32 base{255, 255, 255, 0}, red{255, 0, 0, 255};
    const Color32 want[] = {base, red, base, base};
    const char32_t chars[] = {U'a', U'b', U' ', U'c'};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& c = info.characterInfo[static_cast<size_t>(i)];
        EXPECT_EQ(c.character, chars[i]);
        EXPECT_EQ(c.isVisible, i != 2);
        EXPECT_EQ(c.materialReferenceIndex, 0);
        EXPECT_EQ(c.vertexIndex, 4 * i);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(info.meshInfo[0].colors32[size_t(4 * i + k)], want[i]);
        ASSERT_NE(t.VertexColors(i), nullptr);
        EXPECT_EQ(t.VertexColors(i)[3], want[i]);
    }
    // An index past the last character gives null, not a read beyond the array.
    EXPECT_EQ(t.VertexColors(4), nullptr);
}

TEST(TextTest, EditedColoursShowOncePushedAndLastUntilTextOrColourChange) {
    Text t;
    t.text = "wxyz";
    t.ForceMeshUpdate();
    const Color32 cyan{0, 255, 255, 255}, white{255, 255, 255, 255};
    // Vertices 12 to 15 belong to character 3. This writes to the editable copy in textInfo, not
    // yet to the colours VertexColors returns.
    for (int k = 0; k < 4; ++k) t.textInfo.meshInfo[0].colors32[size_t(12 + k)] = cyan;
    EXPECT_EQ(t.VertexColors(3)[0], white) << "not pushed yet";
    t.UpdateVertexData();
    EXPECT_EQ(t.VertexColors(3)[0], cyan);
    EXPECT_EQ(t.VertexColors(2)[0], white);

    // A new base colour makes the mesh from it again: the edit is gone.
    t.color = {1, 1, 1, 0.5f};
    // Null says that the mesh was made for another base colour. The pushed edit is still kept, as
    // going back to the old colour below shows it again without a new layout.
    EXPECT_EQ(t.VertexColors(3), nullptr);
    t.color = {1, 1, 1, 1};
    EXPECT_EQ(t.VertexColors(3)[0], cyan) << "the same base colour as the mesh's";
    t.text = "wxyq";
    // The length is unchanged, so the text itself has to be compared to notice this.
    EXPECT_EQ(t.VertexColors(3), nullptr);
    // A new line of the same length starts from fresh colours.
    t.ForceMeshUpdate();
    EXPECT_EQ(t.VertexColors(3)[0], white);
}

}  // namespace
}  // namespace wl::test
