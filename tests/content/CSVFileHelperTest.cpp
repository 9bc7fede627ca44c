/*
 * Checks how CSVFileHelper turns text into a CsvTable, which texts it refuses, and how rows and
 * cells are then found. The first line names the columns and each later line is a row whose first
 * cell is its key. The parameterised tests give text straight to ParseCSV, the table tests query
 * and move the result, and the last test goes through OpenCSV to cover reading from disk and
 * logging.
 */
#include "content/CSVFileHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wl {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The label becomes part of the test's name, so it must be unique within its suite and hold only
// letters, digits and underscores.
struct ParseCase {
    const char* label;
    std::string text;
    std::vector<std::string> columns;
    Rows rows;
};

class CsvParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParseTest, GivesColumnsAndRowsInFileOrder) {
    const ParseCase& c = GetParam();
    std::string why;
    auto table = CSVFileHelper::ParseCSV(c.text, &why);
    ASSERT_TRUE(table) << why;
    EXPECT_EQ(table->Columns(), c.columns);
    // Stops the test on a wrong count, so the loop below never asks for a row that is not there.
    ASSERT_EQ(table->RowCount(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(table->RowAt(i), c.rows[i]) << i;
}

// Surplus cells are appended to the last column without their commas: "x,y,z" under two columns
// gives "x" and "yz", and ",," under one column gives an empty cell. Quotes and spaces are
// ordinary characters. CRLF ends one line, but LF followed by CR ends two, so "3\n\r4" has an
// empty row between 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CsvParseTest,
    ::testing::Values(
        ParseCase{"plain", "word,meaning\napple,fruit\nbee,insect",
                  {"word", "meaning"}, {{"apple", "fruit"}, {"bee", "insect"}}},
        ParseCase{"surplus_joined_into_last", "a,b\nx,y,z", {"a", "b"}, {{"x", "yz"}}},
        ParseCase{"one_column_joins_everything", "w\nx,y,z\n,,", {"w"}, {{"xyz"}, {""}}},
        ParseCase{"quotes_and_spaces_kept", "\"w\", n\n\"cat\", 3 ", {"\"w\"", " n"},
                  {{"\"cat\"", " 3 "}}},
        ParseCase{"crlf", "a,b\r\n1,2\r\n3,4\r\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        ParseCase{"lone_cr", "a,b\r1,2\r3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        // LF and CR are looked for apart: each one's next place must follow the lines.
        ParseCase{"mixed_line_ends", "a\r1\r\n2\n3\n\r4\r5", {"a"},
                  {{"1"}, {"2"}, {"3"}, {""}, {"4"}, {"5"}}},
        ParseCase{"trailing_newline_adds_no_row", "a\n1\n", {"a"}, {{"1"}}},
        ParseCase{"blank_line_is_an_empty_row", "a\n1\n\n2", {"a"}, {{"1"}, {""}, {"2"}}},
        ParseCase{"header_only", "a,b", {"a", "b"}, {}},
        ParseCase{"bom_dropped", "\xEF\xBB\xBFword\n\"hi\"", {"word"}, {{"\"hi\""}}}),
    [](const auto& info) { return std::string(info.param.label); });

struct BadCase {
    const char* label;
    std::string text;
};

class CsvRejectTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(CsvRejectTest, GivesNoTable) {
    std::string why;
    EXPECT_FALSE(CSVFileHelper::ParseCSV(GetParam().text, &why));
    // A refusal must come with a reason, whatever the cause.
    EXPECT_FALSE(why.empty());
}

// A blank line holds one empty cell: a valid row under one column, but too short under two. Text
// with nothing after its byte order mark is refused like empty text. The duplicate key "x" is
// caught even though another row stands between the two.
INSTANTIATE_TEST_SUITE_P(Errors, CsvRejectTest,
                         ::testing::Values(BadCase{"empty", ""}, BadCase{"bom_only", "\xEF\xBB\xBF"},
                                           BadCase{"short_row", "a,b,c\n1,2"},
                                           BadCase{"blank_row_with_two_columns", "a,b\n1,2\n\n"},
                                           BadCase{"duplicate_key", "a,b\nx,1\ny,2\nx,3"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CsvTableTest, LooksUpByExactColumnZeroText) {
    auto table = CSVFileHelper::ParseCSV("\"word\",\"n\"\n\"Apple\",\"1\"\n\"bee\",\"2\"");
    ASSERT_TRUE(table);
    const auto row = table->Find("\"Apple\"");
    ASSERT_TRUE(row);
    EXPECT_EQ(table->Cell(*row, "\"n\""), "\"1\"");
    EXPECT_FALSE(table->Find("Apple"));      // quotes are part of the key
    EXPECT_FALSE(table->Find("\"apple\""));  // and so is letter case
    EXPECT_EQ(table->ColumnIndex("\"n\""), 1);
    EXPECT_EQ(table->ColumnIndex("n"), -1);
    // An unknown column gives no value from Cell, where ColumnIndex answers -1.
    EXPECT_EQ(table->Cell(*row, "missing"), std::nullopt);
}

// Cells are views into the table's own text: short texts (kept inside a string object) and
// joined cells must survive the table being moved around.
TEST(CsvTableTest, CellsStayValidWhenTheTableMoves) {
    std::vector<CsvTable> tables;
    // The three texts cover a short plain table, a joined cell and a single column. "2,3" is
    // joined to "23", which is not an unbroken piece of the input.
    for (const char* text : {"k,v\na,1", "k,v\nb,2,3", "w\nxyz"}) {
        auto parsed = CSVFileHelper::ParseCSV(text);
        ASSERT_TRUE(parsed) << text;
        tables.push_back(std::move(*parsed));
    }
    tables.reserve(64);  // moves every table once more
    CsvTable last = std::move(tables.back());
    // Destroys the table that last was moved from, so last cannot depend on storage left behind
    // there.
    tables.pop_back();
    EXPECT_EQ(tables[0].RowAt(0), (std::vector<std::string>{"a", "1"}));
    EXPECT_EQ(tables[1].RowAt(0), (std::vector<std::string>{"b", "23"}));
    EXPECT_EQ(last.Columns(), std::vector<std::string>{"w"});
    // Looking up by key must also survive the move, not only reading by position.
    const auto row = last.Find("xyz");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0], "xyz");
    EXPECT_EQ(tables[1].Cell(tables[1].RowAt(0), "v"), "23");
}

TEST(CsvFileTest, OpensFromDiskAndLogsFailures) {
    test::TempDir dir;
    // One file mixes LF and CRLF and still gives two rows.
    test::TempDir::Put(dir / "EnWords.csv", "w,c\ncat,1\r\ndog,2");
    auto table = CSVFileHelper::OpenCSV(dir / "EnWords.csv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RowCount(), 2u);

    test::LogCapture log;
    std::string why;
    EXPECT_FALSE(CSVFileHelper::OpenCSV(dir / "absent.csv", &why));
    EXPECT_NE(why.find("absent.csv"), std::string::npos);
    test::TempDir::Put(dir / "dup.csv", "w\na\na");
    EXPECT_FALSE(CSVFileHelper::OpenCSV(dir / "dup.csv"));
    // Exactly one error names the file, even though this call passed no string for the reason.
    EXPECT_EQ(log.Count(LogLevel::Error, "dup.csv"), 1);
}

}  // namespace
}  // namespace wl
