/*
 * Checks the two ad gate decisions as plain tables of inputs and results. DatePassed() takes a
 * calendar time and Open() takes the date's result with the setting's value, so neither test needs
 * a clock, stored settings or a controller.
 */
#include <gtest/gtest.h>

#include "ads/AdGate.h"

namespace wl {
namespace {

// Takes the year and month as written and shifts them to std::tm's counting from 1900 and from 0.
// The fields not set here, such as the weekday, stay zero.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day;
    t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
    return t;
}

TEST(AdGateTest, TheDateGateOpensOnlyAfterTheFirstOfAugust2021AtOne) {
    struct Case {
        std::tm when;
        bool open;
    } cases[] = {
        {At(2020, 12, 31, 23, 59, 59), false},
        {At(2021, 7, 31, 23, 59, 59), false},
        {At(2021, 8, 1, 0, 59, 59), false},
        {At(2021, 8, 1, 1, 0, 0), false},  // the moment itself is not later
        {At(2021, 8, 1, 1, 0, 1), true},
        {At(2021, 8, 1, 1, 1, 0), true},
        {At(2021, 8, 2, 0, 0, 0), true},
        {At(2021, 9, 1, 0, 0, 0), true},  // a later month with an earlier hour
        {At(2022, 1, 1, 0, 0, 0), true},
        {At(2030, 6, 15, 12, 0, 0), true},
    };
    // The message undoes the shift of year and month, so a failure prints the date as the table
    // writes it.
    for (const auto& c : cases)
        EXPECT_EQ(AdGate::DatePassed(c.when), c.open)
            << c.when.tm_year + 1900 << "-" << c.when.tm_mon + 1 << "-" << c.when.tm_mday << " "
            << c.when.tm_hour << ":" << c.when.tm_min << ":" << c.when.tm_sec;
}

// A closed date wins over the setting: 0 and 2 open the gate with dateOpen true and leave it shut
// with false.
TEST(AdGateTest, ShowIllustrateOpensTheSecondGateWithAnyValueButOne) {
    struct Case {
        bool dateOpen;
        int32_t showIllustrate;  // 1 is also what an absent key reads as
        bool open;
    } cases[] = {{true, 1, false}, {true, 0, true},   {true, 2, true},    {true, -1, true},
                 {false, 0, false}, {false, 1, false}, {false, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(AdGate::Open(c.dateOpen, c.showIllustrate), c.open)
            << c.dateOpen << " " << c.showIllustrate;
}

}  // namespace
}  // namespace wl
