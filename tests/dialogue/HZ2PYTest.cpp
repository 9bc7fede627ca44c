#include "dialogue/HZ2PY.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace wl::test {
namespace {

// The letter runs in decimal codes, first and last of each.
struct LetterRun {
    char letter;
    unsigned first, last;
};
constexpr LetterRun kRuns[] = {
    {'A', 45217, 45252}, {'B', 45253, 45760}, {'C', 45761, 46317}, {'D', 46318, 46825},
    {'E', 46826, 47009}, {'F', 47010, 47296}, {'G', 47297, 47613}, {'H', 47614, 48118},
    {'J', 48119, 49061}, {'K', 49062, 49323}, {'L', 49324, 49895}, {'M', 49896, 50370},
    {'N', 50371, 50613}, {'O', 50614, 50621}, {'P', 50622, 50905}, {'Q', 50906, 51386},
    {'R', 51387, 51445}, {'S', 51446, 52217}, {'T', 52218, 52697}, {'W', 52698, 52979},
    {'X', 52980, 53688}, {'Y', 53689, 54480}, {'Z', 54481, 55289}};

TEST(HZ2PYTest, EveryCodeOfARunGivesItsLetterAndNothingOutsideGivesOne) {
    for (const LetterRun& r : kRuns) {
        SCOPED_TRACE(r.letter);
        EXPECT_EQ(HZ2PY::LetterOf(r.first), r.letter);
        EXPECT_EQ(HZ2PY::LetterOf((r.first + r.last) / 2), r.letter);
        EXPECT_EQ(HZ2PY::LetterOf(r.last), r.letter);
    }
    for (size_t i = 1; i < std::size(kRuns); ++i) EXPECT_EQ(kRuns[i].first, kRuns[i - 1].last + 1);
    const unsigned outside[] = {0xB0A0, 0xD7FA, 0xD7FE, 0xA1A1, 0xA3C1, 0xF7FE, 0xD8A1,
                                0x8140, 0x8080, 0xFFFF, 0};
    for (unsigned code : outside) EXPECT_EQ(HZ2PY::LetterOf(code), '?') << std::hex << code;
    for (unsigned code = 0xB0A1; code <= 0xD7F9; ++code) {
        char l = HZ2PY::LetterOf(code);
        ASSERT_TRUE(l >= 'A' && l <= 'Z' && l != 'I' && l != 'U' && l != 'V') << code;
    }
}

TEST(HZ2PYTest, WalkTakesSingleBytesAsTheyAreAndHighBytesInPairs) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string want;
    } cases[] = {
        {"你好A", "\xC4\xE3\xBA\xC3" "A", "NHA"},
        {"a你", "a\xC4\xE3", "aN"},
        {"学 D1A7", "\xD1\xA7", "X"},
        {"压 D1B9", "\xD1\xB9", "Y"},
        {"小明", "\xD0\xA1\xC3\xF7", "XM"},
        {"level 2 character", "\xD8\xA1", "?"},
        {"full-width comma", "\xA3\xAC", "?"},
        {"a question mark stays", "?", "?"},
        {"high byte takes the next byte whatever it is", "\x80" "a" "b", "?b"},
        {"lead byte at the end", "a\xC4", "a?"},
        {"empty", "", ""},
        {"nul byte passes", std::string("\0z", 2), std::string("\0z", 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(HZ2PY::FromCodePage936(c.bytes), c.want) << c.name;
}

TEST(HZ2PYTest, TextsGiveOneLetterPerChineseCharacterAndPassOtherSingleBytes) {
    struct Case {
        const char* text;
        const char* want;
    } cases[] = {
        {"你好", "NH"},
        {"你好A", "NHA"},
        {"a你", "aN"},
        {"学", "X"},              // D1A7, the end of X's run
        {"压", "Y"},              // D1B9, the start of Y's run
        {"小明", "XM"},
        {"晓鸣", "XM"},           // homophones
        {"大家", "DJ"},
        {"啊", "A"},              // B0A1, the first code
        {"座", "Z"},              // D7F9, the last code
        {"亍", "?"},              // D8A1, level 2
        {"丂", "?"},              // 8140, a GBK extension outside the runs
        {"，。", "??"},           // symbol rows
        {"😀", "?"},              // the code page lacks it: '?' as a single byte
        {"ÿ", "?"},            // so is a malformed byte
        {"€a你", "?N"},           // the euro sign is one byte 0x80 and takes 'a' with it
        {"€", "?"},               // alone at the end
        {"The cat", "The cat"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HZ2PY::Unicode2PY(c.text), c.want) << c.text;
}

// Every level-1 character, found through glibc's converter, gets its run's letter.
TEST(HZ2PYTest, EveryLevelOneCharacterGetsItsRunsLetter) {
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no CP936 here";
    int checked = 0;
    for (const LetterRun& r : kRuns) {
        for (unsigned code = r.first; code <= r.last; ++code) {
            char in[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
            char out[8];
            char* src = in;
            char* dst = out;
            size_t srcLeft = 2, dstLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) continue;
            const std::string character(out, sizeof out - dstLeft);
            ASSERT_EQ(HZ2PY::Unicode2PY(character), std::string(1, r.letter)) << std::hex << code;
            ++checked;
        }
    }
    iconv_close(cd);
    // GB2312 level 1 has 3755 characters; the GBK codes inside the runs add the rest.
    EXPECT_GE(checked, 3755);
}

}  // namespace
}  // namespace wl::test
