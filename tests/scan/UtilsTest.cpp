/*
 * Checks how detected letter boxes become a word. GetResult orders the boxes from left to right,
 * joins what is left after doubles and misshapen boxes are dropped, and reports a position; it
 * changes the caller's list in place, so tests that reuse their data pass a copy. Verify, SortList
 * and distance are also called directly where a single rule is at stake.
 */
#include "scan/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace wl {
namespace {

// x and y are the box's corner, so its horizontal centre is x + w / 2. The equal default
// confidence keeps it from deciding a case that doesn't set it.
OcrResult Item(std::string text, float x, float y, float w, float h, float confidence = 0.5f) {
    return {std::move(text), "", confidence, x, y, w, h};
}

std::vector<OcrResult> Cat() {
    return {Item("C", 0, 0, 20, 30), Item("A", 30, 0, 20, 30), Item("T", 60, 0, 20, 30)};
}

TEST(UtilsGetResult, JoinsLettersLeftToRightWhateverTheOrder) {
    std::vector<OcrResult> base = Cat();
    // next_permutation reaches every order only from the smallest one, so the list is sorted to A,
    // C, T first; the loop then runs 3! = 6 times.
    std::sort(base.begin(), base.end(), [](auto& a, auto& b) { return a.text < b.text; });
    do {
        std::vector<OcrResult> infos = base;
        // A start value unlike the expected one shows that the position is really written.
        Vector2 pos{7, 7};
        EXPECT_EQ(Utils::GetResult(infos, pos), "CAT");
        // The boxes span x from 0 to 80 and y from 0 to 30, and the middle of that is (40, 15).
        EXPECT_FLOAT_EQ(pos.x, 40);
        EXPECT_FLOAT_EQ(pos.y, 15);
    } while (std::next_permutation(base.begin(), base.end(),
                                   [](auto& a, auto& b) { return a.text < b.text; }));
}

TEST(UtilsGetResult, EmptyInputLeavesPositionAndLogsNothing) {
    test::LogCapture log;
    std::vector<OcrResult> none;
    Vector2 pos{3, 4};
    EXPECT_EQ(Utils::GetResult(none, pos), "");
    EXPECT_EQ(pos, (Vector2{3, 4}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(UtilsGetResult, LogsTheWord) {
    test::LogCapture log;
    std::vector<OcrResult> infos = Cat();
    Vector2 pos;
    Utils::GetResult(infos, pos);
    EXPECT_EQ(log.Count(LogLevel::Info, "GetResult: "), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "OnLetterDetectorCompleted: CAT"), 1);
}

struct VerifyCase {
    const char* name;
    std::vector<OcrResult> sorted;  // as GetResult hands them over
    std::string word;
};

class UtilsVerify : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(UtilsVerify, KeepsTheRightItems) {
    std::vector<OcrResult> infos = GetParam().sorted;
    Vector2 pos;
    EXPECT_EQ(Utils::GetResult(infos, pos), GetParam().word);
}

// Two A boxes about 3.6 apart are one letter seen twice, while two O boxes 40 apart are two
// letters. An item starting with "_" or "@" replaces the whole word, even with a plain letter
// further left. Shape is judged against the other boxes: w / h of 0.67 passes in "AB", yet next to
// an M of ratio 2 both 0.67 boxes go as well, leaving nothing. A lone box has no others to differ
// from and stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, UtilsVerify,
    ::testing::Values(
        VerifyCase{"DoubleKeepsTheMoreConfident",
                   {Item("A", 30, 0, 20, 30, 0.6f), Item("A", 33, 2, 20, 30, 0.9f)}, "A"},
        VerifyCase{"DoubleWithLowerConfidenceOnTheRightGoes",
                   {Item("A", 30, 0, 20, 30, 0.9f), Item("A", 33, 2, 20, 30, 0.6f)}, "A"},
        VerifyCase{"DifferentLettersAtOnePlaceBothStay",
                   {Item("A", 30, 0, 20, 30), Item("B", 31, 0, 20, 30)}, "AB"},
        VerifyCase{"SameLetterFarApartBothStay",
                   {Item("O", 0, 0, 20, 30), Item("O", 40, 0, 20, 30)}, "OO"},
        VerifyCase{"SpecialItemsLeftmostWins",
                   {Item("_x", 40, 0, 20, 30), Item("B", 0, 0, 20, 30), Item("@1", 80, 0, 20, 30)},
                   "_x"},
        VerifyCase{"SpecialItemsAtSign",
                   {Item("B", 50, 0, 20, 30), Item("@1", 10, 0, 20, 30), Item("_x", 90, 0, 20, 30)},
                   "@1"},
        VerifyCase{"WideItemRemoved",
                   {Item("A", 0, 0, 24, 30), Item("B", 30, 0, 24, 30), Item("C", 60, 0, 24, 30),
                    Item("W", 90, 0, 48, 30)},
                   "ABC"},
        VerifyCase{"EveryItemMisshapen",
                   {Item("A", 0, 0, 20, 30), Item("B", 30, 0, 20, 30), Item("M", 60, 0, 60, 30)},
                   ""},
        VerifyCase{"ZeroSizedItemRemoved",
                   {Item("A", 0, 0, 20, 30), Item("B", 30, 0, 20, 30), Item("C", 60, 0, 0, 0)},
                   "AB"},
        VerifyCase{"SingleItemKeptWhateverItsShape", {Item("M", 0, 0, 90, 10)}, "M"},
        VerifyCase{"TripleDetectionRightmostBest",
                   {Item("K", 10, 0, 20, 30, 0.2f), Item("K", 11, 0, 20, 30, 0.3f),
                    Item("K", 12, 0, 20, 30, 0.9f)},
                   "K"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UtilsVerify, EqualConfidencesRemoveTheItemFurtherRight) {
    std::vector<OcrResult> infos = {Item("A", 30, 0, 20, 30, 0.5f), Item("A", 33, 2, 20, 30, 0.5f)};
    Vector2 pos;
    EXPECT_EQ(Utils::GetResult(infos, pos), "A");
    ASSERT_EQ(infos.size(), 1u);
    // Both texts are "A", so only x tells which box stayed: the left one.
    EXPECT_EQ(infos[0].x, 30);
}

TEST(UtilsVerify, PassesFallByOneWhateverWasRemoved) {
    // Pass 3 removes B (index 2) and C (index 1): the list is A, D; pass 2 is skipped, pass 1
    // compares D with A, which are different letters.
    std::vector<OcrResult> infos = {Item("X", 0, 0, 20, 30, 0.1f), Item("Y", 40, 0, 20, 30, 0.1f),
                                    Item("Y", 41, 0, 20, 30, 0.2f), Item("Y", 42, 0, 20, 30, 0.9f)};
    // Called directly, so that the passes meet the items in exactly this order.
    Utils::Verify(infos);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].text, "X");
    // The confidence identifies the survivor among the three Y items: the one at x = 42.
    EXPECT_EQ(infos[1].confidence, 0.9f);
}

TEST(UtilsSortList, ComparesHorizontalCentres) {
    // The centres are 10 + 10 = 20 and 0 + 10 = 10, so the first item belongs further right and
    // the answer is 1.
    EXPECT_EQ(Utils::SortList(Item("a", 10, 0, 20, 1), Item("b", 0, 0, 20, 1)), 1);
    EXPECT_EQ(Utils::SortList(Item("a", 0, 0, 20, 1), Item("b", 10, 0, 20, 1)), -1);
    // Same centre, different boxes.
    EXPECT_EQ(Utils::SortList(Item("a", 0, 0, 40, 1), Item("b", 10, 50, 20, 9)), 0);
}

TEST(UtilsDistance, Euclidean) {
    // The offset is (3, 2), so the distance is the root of 9 + 4, about 3.6.
    EXPECT_FLOAT_EQ(Utils::distance(30, 0, 33, 2), std::sqrt(13.0f));
    EXPECT_FLOAT_EQ(Utils::distance(0, 0, -3, -4), 5);
}

}  // namespace
}  // namespace wl
