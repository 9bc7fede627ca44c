/*
 * Compares the code page 936 encoder with the system's iconv over the whole Basic Multilingual
 * Plane, then checks chosen texts and single codes by hand. Characters without a code, and each
 * bad UTF-8 byte, become "?" in a text, while the lookup of a single code gives 0.
 */
#include "platform/engine/core/CodePage936.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

#include "platform/engine/core/Utf8.h"

namespace wl {
namespace {

std::string Utf8Of(char32_t c) {
    std::string s;
    Utf8::Append(s, c);
    return s;
}

// glibc's converter on one character: its bytes, or nullopt-like "" with ok false.
bool IconvEncode(iconv_t cd, char32_t c, std::string& out) {
    std::string in = Utf8Of(c);
    char buf[8];
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    // The descriptor is used again for each character, so this call puts it back into its initial
    // state first.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
    // `dstLeft` now holds the unused room, so the difference is the number of bytes written.
    out.assign(buf, sizeof buf - dstLeft);
    return true;
}

TEST(CodePage936Test, EveryBmpCharacterEncodesAsIconvDoes) {
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no CP936 here";
    int mapped = 0, mismatches = 0;
    for (char32_t c = 0; c < 0x10000; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form to convert.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string expected;
        if (IconvEncode(cd, c, expected)) ++mapped;
        else expected = "?";
        std::string got = CodePage936::Encode(Utf8Of(c));
        // Each mismatch is counted but only the first ten are printed, so a broken table does not
        // flood the output.
        if (got != expected && ++mismatches <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
    }
    iconv_close(cd);
    EXPECT_EQ(mismatches, 0);
    // ASCII, the euro sign and the two-byte codes.
    EXPECT_EQ(mapped, 128 + 1 + 21791);
}

TEST(CodePage936Test, EdgeCharactersAndTexts) {
    struct Case {
        const char* name;
        std::string text, bytes;
    };
    // The text with a NUL needs its length given, or it would end there. "\xC3" and "A" are
    // separate literals because a hex escape would take the A as another digit.
    const Case cases[] = {
        {"ascii passes", "Hi 7!", "Hi 7!"},
        {"nul is a byte", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"euro is the single byte 0x80", "\u20AC", "\x80"},
        {"U+0080 is missing", "\u0080", "?"},
        {"middle dot", "\u00B7", "\xA1\xA4"},
        {"ideographic space", "\u3000", "\xA1\xA1"},
        {"first level-1 hanzi", "\u554A", "\xB0\xA1"},
        {"xue and ya", "\u5B66\u538B", "\xD1\xA7\xD1\xB9"},
        {"nihao then A", "\u4F60\u597DA", "\xC4\xE3\xBA\xC3" "A"},
        {"GBK extension hanzi", "\u4E02", "\x81\x40"},
        {"private use is missing", "\uE000\uF8FF", "??"},
        {"noncharacter", "\uFFFF", "?"},
        {"outside the BMP is one mark", "a\U0001F600b", "a?b"},
        {"encoded surrogate: three bad bytes", "\xED\xA0\x80", "???"},
        {"bad lead byte", "\xFF" "a", "?a"},
        {"cut-off sequence", "\xE4\xBD", "??"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CodePage936::Encode(c.text), c.bytes) << c.name;
}

TEST(CodePage936Test, CodeOfOneCharacter) {
    EXPECT_EQ(CodePage936::Code(U'A'), 0x41);
    EXPECT_EQ(CodePage936::Code(U'\u20AC'), 0x80);
    // A two-byte code has its lead byte in the high half: D1 A7 becomes 0xD1A7. Single-byte codes
    // stay as they are.
    EXPECT_EQ(CodePage936::Code(U'\u5B66'), 0xD1A7);
    EXPECT_EQ(CodePage936::Code(U'\u0080'), 0);
    EXPECT_EQ(CodePage936::Code(char32_t{0xD800}), 0);
    EXPECT_EQ(CodePage936::Code(U'\U00020000'), 0);
}

}  // namespace
}  // namespace wl
