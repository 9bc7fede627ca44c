/*
 * Checks that a text becomes a number only if the whole of it is one that the target type can
 * hold, and gives an empty optional otherwise. A row pairs a text with its value or with nullopt,
 * so one comparison covers both outcomes.
 */
#include "platform/engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace wl {
namespace {

template <class T>
struct NumberCase {
    const char* text;
    std::optional<T> value;
};

TEST(NumberTextTest, FloatsAreWholeFiniteAndInRange) {
    // 3.4e38 is just below the largest float and 1e39 is above it. 1e-50 is too small for a float
    // and is refused, not rounded to zero. One leading plus is taken, a second sign is not.
    const NumberCase<float> cases[] = {
        {"1", 1.f},          {"+2.5", 2.5f},     {"-0.25", -0.25f},  {".5", 0.5f},
        {"1e3", 1000.f},     {"3.4e38", 3.4e38f}, {"", std::nullopt}, {"+", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"-infinity", std::nullopt},
        {"1e39", std::nullopt}, {"-1e39", std::nullopt}, {"1e-50", std::nullopt},
        {"0x10", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"1,5", std::nullopt},  {"++1", std::nullopt}, {"+-1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Parse<float>(c.text), c.value) << c.text;
}

TEST(NumberTextTest, IntegersKeepToTheirType) {
    // "1.0" and "1e3" have whole values but are refused for an int: the form counts, not just the
    // value.
    const NumberCase<int> ints[] = {
        {"7", 7},           {"+7", 7},          {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX}, {"2147483648", std::nullopt}, {"1.0", std::nullopt},
        {"1e3", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt},
    };
    for (const auto& c : ints) EXPECT_EQ(NumberText::Parse<int>(c.text), c.value) << c.text;
    // The first text is the largest 64-bit value and the second is one more. "-1" must not wrap
    // round to that largest value.
    const NumberCase<uint64_t> crcs[] = {
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},
        {"-1", std::nullopt},
        {"+0", 0u},
    };
    for (const auto& c : crcs) EXPECT_EQ(NumberText::Parse<uint64_t>(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace wl
