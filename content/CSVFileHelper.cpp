#include "content/CSVFileHelper.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

// Lines ending at LF, CR or CRLF; a trailing line end does not start another line. The next
// LF and the next CR are each found with memchr and kept until the line passes them: a word
// list ends its lines one way, and the other character is then searched for only once.
class Lines {
public:
    explicit Lines(std::string_view text)
        : text_(text), lf_(text.find('\n')), cr_(text.find('\r')) {}
    size_t pos() const { return pos_; }
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        if (lf_ < pos_) lf_ = text_.find('\n', pos_);
        if (cr_ < pos_) cr_ = text_.find('\r', pos_);
        const size_t end = std::min(lf_, cr_);
        if (end == std::string_view::npos) {
            line = text_.substr(pos_);
            pos_ = text_.size();
            return true;
        }
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (end == cr_ && lf_ == pos_) ++pos_;
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    size_t lf_, cr_;  // the next of each at or after pos_, or npos
};

std::vector<std::string_view> SplitHeader(std::string_view line) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        pieces.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

// Splits into exactly n cells; false when there are fewer than n pieces. Cells are views into
// the line, except a last cell joined from surplus pieces, which the table keeps.
bool SplitRow(std::string_view line, size_t n, CsvTable& table, std::string_view* cells) {
    size_t start = 0;
    for (size_t j = 0; j + 1 < n; ++j) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return false;
        cells[j] = line.substr(start, comma - start);
        start = comma + 1;
    }
    const std::string_view rest = line.substr(start);
    if (rest.find(',') == std::string_view::npos) {
        cells[n - 1] = rest;
        return true;
    }
    std::string last;
    last.reserve(rest.size());
    for (char ch : rest) {
        if (ch != ',') last.push_back(ch);
    }
    cells[n - 1] = table.Keep(std::move(last));
    return true;
}

std::optional<CsvTable> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<CsvTable> CSVFileHelper::ParseCSV(std::string text, std::string* error) {
    CsvTable table(std::move(text));
    std::string_view all = table.Text();
    if (all.substr(0, 3) == "\xEF\xBB\xBF") all.remove_prefix(3);
    Lines lines(all);
    std::string_view line;
    if (!lines.Next(line)) return Fail(error, "empty file, no header");
    table.SetColumns(SplitHeader(line));
    const size_t n = table.Columns().size();
    const std::string_view rest = all.substr(lines.pos());
    table.Reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1);
    size_t lineNo = 1;
    std::vector<std::string_view> cells(n);
    std::optional<size_t> shortLine;
    while (lines.Next(line)) {
        ++lineNo;
        if (!SplitRow(line, n, table, cells.data())) {
            shortLine = lineNo;
            break;
        }
        table.AddRow(cells.data());
    }
    // Row r is line r + 2. A repeated key before a short row is the first fault in the file.
    if (const auto repeat = table.BuildIndex()) {
        return Fail(error, fmt::format("line {} repeats the key {}", *repeat + 2,
                                       table.RowAt(*repeat)[0]));
    }
    if (shortLine) {
        return Fail(error, fmt::format("line {} has fewer cells than the header", *shortLine));
    }
    return table;
}

std::optional<CsvTable> CSVFileHelper::OpenCSV(const std::string& filePath, std::string* error) {
    std::string text;
    if (!DataDirectory::ReadFile(filePath, text)) return Fail(error, "cannot open " + filePath);
    std::string why;
    auto table = ParseCSV(std::move(text), &why);
    if (!table) {
        Log::Error("[CSVFileHelper] {0}: {1}", filePath, why);
        if (error) *error = why;
    }
    return table;
}

}  // namespace wl

