/*
 * Feeds JSON values to the field reader and checks that a value is either taken exactly or refused
 * with an error and no change to the field. Most cases go through RunTable, which gives a row its
 * own error collector and a field preset to a sentinel, so rows cannot affect one another.
 * Non-finite doubles and action lists are read outside the table with the same collector class.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/core/ActionList.h"
#include "platform/engine/core/FieldCodec.h"
#include "tests/support/EngineTestSupport.h"

namespace wl::test {
namespace {

// Collects errors; resolves no object.
class Collect : public SceneContext {
public:
    Collect() : SceneContext("codec test") {}
    GameObject* ResolveObject(const std::string&) const override { return nullptr; }
};

// The uint8_t base sets the range that enum values are checked against below: 300 and -1 do not
// fit it.
enum class Mode : uint8_t { A, B };

// One value read into a field that holds a sentinel: the case says whether it is taken and
// what it becomes; a refused value leaves the sentinel and one error naming the field.
template <class V>
struct Case {
    const char* json;
    bool ok;
    // Compared only when ok is true; in refused rows it is filler.
    V want;
};

template <class V>
void RunTable(const std::vector<Case<V>>& table, V sentinel) {
    for (const auto& c : table) {
        SCOPED_TRACE(c.json);
        Collect ctx;
        V field = sentinel;
        // The last argument is the field name that the refusal branch looks for in the error text.
        FieldCodec<V>::Read(field, nlohmann::json::parse(c.json), ctx, "value");
        if (c.ok) {
            EXPECT_TRUE(ctx.errors().empty()) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
            EXPECT_EQ(field, c.want);
        } else {
            // An assert, not an expectation: it leaves the function when there is no error, so
            // errors()[0] below is not read from an empty list. The rows after a failed one are
            // then not run.
            ASSERT_EQ(ctx.errors().size(), 1u);
            EXPECT_NE(ctx.errors()[0].find("field 'value'"), std::string::npos) << ctx.errors()[0];
            EXPECT_EQ(field, sentinel);
        }
    }
}

class FieldCodecTest : public EngineTest {};

TEST_F(FieldCodecTest, IntegersAreWholeAndInRange) {
    // A fraction of zero is accepted, so 2.0 reads as 2, while -0.5 is refused rather than cut to
    // 0. 2147483648 and -2147483649 lie one step outside a 32-bit int. 18446744073709551615 is the
    // largest unsigned 64-bit value and would turn into -1 if it were simply narrowed.
    RunTable<int>({{"3", true, 3},
                   {"-7", true, -7},
                   {"2.0", true, 2},
                   {"2147483647", true, 2147483647},
                   {"2147483648", false, 0},
                   {"-2147483649", false, 0},
                   {"1e20", false, 0},
                   {"18446744073709551615", false, 0},
                   {"2.5", false, 0},
                   {"-0.5", false, 0},
                   {"\"3\"", false, 0},
                   {"true", false, 0},
                   {"null", false, 0}},
                  99);
    // Narrowing would turn 256 into 0 and -1 into 255; the sentinel 7 differs from both, so a
    // wrapped value would show.
    RunTable<uint8_t>({{"255", true, 255}, {"256", false, 0}, {"-1", false, 0}}, 7);
    RunTable<Mode>({{"1", true, Mode::B}, {"300", false, Mode::A}, {"-1", false, Mode::A}},
                   Mode::A);
}

TEST_F(FieldCodecTest, FloatsAreFiniteAndInRange) {
    // 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38, so the range
    // check has to come before the conversion.
    RunTable<float>({{"1.5", true, 1.5f},
                     {"-3", true, -3.f},
                     {"1e38", true, 1e38f},
                     {"1e39", false, 0},
                     {"-1e300", false, 0},
                     {"\"1\"", false, 0},
                     {"[1]", false, 0}},
                    42.f);
    // JSON text has no NaN, but a document made in code may.
    Collect ctx;
    // Both reads share this field and this context, so two errors mean that NaN and infinity were
    // refused separately.
    float f = 42;
    FieldCodec<float>::Read(f, nlohmann::json(std::numeric_limits<double>::quiet_NaN()), ctx, "v");
    FieldCodec<float>::Read(f, nlohmann::json(std::numeric_limits<double>::infinity()), ctx, "v");
    EXPECT_EQ(ctx.errors().size(), 2u);
    EXPECT_EQ(f, 42.f);
}

TEST_F(FieldCodecTest, BooleansAreTrueFalseZeroOrOne) {
    // 4294967296 is 2 to the 32nd, whose low 32 bits are zero, so narrowing would read it as
    // false. The sentinel is false as well, so it is the error count that tells a refusal from
    // such a wrap.
    RunTable<bool>({{"true", true, true},
                    {"0", true, false},
                    {"1", true, true},
                    {"2", false, false},
                    {"-1", false, false},
                    {"0.5", false, false},
                    {"4294967296", false, false},
                    {"\"true\"", false, false}},
                   false);
}

TEST_F(FieldCodecTest, ColoursAreStrictHexOrUnitChannels) {
    // No accepted row below yields this colour, so a field that was not written cannot pass for
    // one that was.
    const Color sentinel{0.25f, 0.25f, 0.25f, 0.25f};
    // Six digits or three channels leave alpha at full, eight digits or four channels set it, and
    // lower case digits are fine. "FFFFFF0" has the length of a valid text but lacks the '#'.
    // Channels outside 0 to 1 are refused, not clamped.
    RunTable<Color>({{"\"#FF9F1C\"", true, Color::FromBytes(0xFF, 0x9F, 0x1C)},
                     {"\"#ffffff00\"", true, Color::FromBytes(255, 255, 255, 0)},
                     {"[1, 0.5, 0]", true, Color{1, 0.5f, 0, 1}},
                     {"[0, 0, 0, 0]", true, Color{0, 0, 0, 0}},
                     // strtoul took all of these
                     {"\"#-FFFFF\"", false, {}},
                     {"\"#+FFFFF\"", false, {}},
                     {"\"# FFFFF\"", false, {}},
                     {"\"#0xFFFF\"", false, {}},
                     {"\"#FFFFFG\"", false, {}},
                     {"\"FFFFFF0\"", false, {}},
                     {"\"#FFF\"", false, {}},
                     {"[1.5, 0, 0]", false, {}},
                     {"[-0.1, 0, 0]", false, {}},
                     {"[1, 0]", false, {}},
                     {"[1, 0, 0, 1, 1]", false, {}},
                     {"[\"1\", 0, 0]", false, {}}},
                    sentinel);
}

TEST_F(FieldCodecTest, VectorsTakeOnlyFiniteNumbers) {
    const Vector3 sentinel{9, 9, 9};
    // The bad component comes last in the 1e39 and "3" rows, so the two good ones before it must
    // not reach the field either: the sentinel has to survive whole.
    RunTable<Vector3>({{"[1, 2, 3]", true, Vector3{1, 2, 3}},
                       {"[1, 2, 1e39]", false, {}},
                       {"[1, 2]", false, {}},
                       {"[1, 2, \"3\"]", false, {}}},
                      sentinel);
}

// A button call's argument is a text, an integer or a number; anything else is an error, not a
// call that quietly passes nothing.
TEST_F(FieldCodecTest, ActionArgumentsAreCheckedToo) {
    struct Row {
        const char* arg;
        bool ok;
    };
    // A null argument is accepted as well. 4294967296 is refused although a float could hold it: a
    // whole number has to fit the integer argument and does not fall back to the other kind.
    for (const Row& row : std::vector<Row>{{"1", true},
                                           {"1.5", true},
                                           {"\"x\"", true},
                                           {"null", true},
                                           {"4294967296", false},
                                           {"1e39", false},
                                           {"true", false},
                                           {"[1]", false},
                                           {"{}", false}}) {
        SCOPED_TRACE(row.arg);
        Collect ctx;
        ActionList list;
        // The argument is spliced in as raw JSON, so a row can supply a value of whatever type; a
        // text row therefore brings its own quotes.
        auto j = nlohmann::json::parse(std::string(R"([{"target": "A", "component": "Probe",
            "op": "Add", "arg": )") + row.arg +
                                       "}]");
        FieldCodec<ActionList>::Read(list, j, ctx, "onClick");
        EXPECT_EQ(ctx.errors().empty(), row.ok) << (ctx.errors().empty() ? "" : ctx.errors()[0]);
        // A bad argument drops the whole call, so the list stays empty instead of holding a call
        // without its argument.
        EXPECT_EQ(list.persistent().size(), row.ok ? 1u : 0u);
    }
}

}  // namespace
}  // namespace wl::test
