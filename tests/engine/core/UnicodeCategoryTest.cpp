/*
 * Checks the character classes used to strip text, and the UTF-8 coding underneath them. The first
 * two tests list code points that do and don't belong to punctuation and white space. The third
 * runs whole strings through the stripping function, which combines both classes, and the last
 * takes characters to bytes and back.
 */
#include "platform/engine/core/UnicodeCategory.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Utf8.h"

namespace wl::test {
namespace {

TEST(UnicodeCategoryTest, PunctuationIsUnicodesPunctuationNotSymbols) {
    const char32_t punctuation[] = {U'!', U'"', U'#', U'%', U'&', U'\'', U'(', U')', U'*', U',',
                                    U'-', U'.', U'/', U':', U';', U'?', U'@', U'[', U'\\', U']',
                                    U'_', U'{', U'}', U'¡', U'«', U'»', U'¿', U'–', U'—', U'“',
                                    U'”', U'…', U'、', U'。', U'《', U'》', U'「', U'」', U'，',
                                    U'！', U'？', U'：', U'；', U'（', U'）', U'·'};
    for (char32_t c : punctuation) EXPECT_TRUE(UnicodeCategory::IsPunctuation(c)) << int(c);
    // Currency, maths and other symbols such as $, + and ~ don't count as punctuation, though they
    // are ASCII marks too. The last entries try the two ends of the code range.
    const char32_t not_punctuation[] = {U'$', U'+', U'<', U'=', U'>', U'^', U'`', U'|', U'~',
                                        U'a', U'Z', U'0', U' ', U'你', U'学', U'€', U'\u3000',
                                        0x1F600, 0x10FFFF, 0};
    for (char32_t c : not_punctuation) EXPECT_FALSE(UnicodeCategory::IsPunctuation(c)) << int(c);
}

TEST(UnicodeCategoryTest, WhiteSpaceIsSeparatorsAndTheSpacingControls) {
    for (char32_t c : {U' ', U'\t', U'\n', U'\v', U'\f', U'\r', char32_t(0x85), char32_t(0xA0),
                       char32_t(0x1680), char32_t(0x2000), char32_t(0x200A), char32_t(0x2028),
                       char32_t(0x2029), char32_t(0x202F), char32_t(0x205F), char32_t(0x3000)})
        EXPECT_TRUE(UnicodeCategory::IsWhiteSpace(c)) << int(c);
    // Several of these are next-door neighbours of white space: 0x08 and 0x0E enclose the run from
    // tab to carriage return, and 0x200B follows the last space of the 0x2000 block.
    for (char32_t c : {char32_t(0), char32_t(0x08), char32_t(0x0E), char32_t(0x200B), U'a',
                       U'，', U'你'})
        EXPECT_FALSE(UnicodeCategory::IsWhiteSpace(c)) << int(c);
}

TEST(UnicodeCategoryTest, StrippingKeepsEverythingElseAsItCame) {
    // The bad-byte strings are split into two literals because a hex escape takes in every hex
    // digit after it, and 'a' is one.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"小明去上学。", "小明去上学"},
                 {"The cat.", "Thecat"},
                 {"你好，世界", "你好世界"},
                 {"  a\tb\n", "ab"},
                 {"“Hi!” — she said…", "Hishesaid"},
                 {"$5 + 3 = 8", "$5+3=8"},
                 {"\xff" "a", "\xEF\xBF\xBD" "a"},  // a bad byte becomes one U+FFFD
                 {"😀。", "😀"},
                 {"", ""},
                 {"，。！", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(UnicodeCategory::WithoutPunctuationAndWhiteSpace(c.in), c.out) << c.in;
}

TEST(Utf8Test, DecodesAndEncodesRoundTripAndCountsCharacters) {
    // One character for each encoded length from one to four bytes, plus the highest code point: 1
    // + 2 + 3 + 4 + 4 = 14 bytes for 5 characters.
    const std::u32string chars = {U'a', U'é', U'你', 0x1F600, 0x10FFFF};
    std::string s;
    for (char32_t c : chars) Utf8::Append(s, c);
    EXPECT_EQ(s, "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    std::u32string back;
    // The loop has no step of its own because Next moves i past the bytes it has read.
    for (size_t i = 0; i < s.size();) back.push_back(Utf8::Next(s, i));
    EXPECT_EQ(back, chars);
    EXPECT_EQ(Utf8::Length(s), 5u);
    EXPECT_EQ(Utf8::Length("\xE4\xBD"), 2u) << "a cut-off sequence is one U+FFFD per byte";
}

}  // namespace
}  // namespace wl::test
