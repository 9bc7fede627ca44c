#include "content/CSVFileHelper.h"

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/services/DataDirectory.h"

namespace wl {

namespace {

// Next line ending at LF, CR or CRLF; a trailing line end does not start another line.
bool NextLine(std::string_view text, size_t& pos, std::string_view& line) {
    if (pos >= text.size()) return false;
    size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    if (end == text.size()) {
        line = text.substr(pos);
        pos = text.size();
        return true;
    }
    line = text.substr(pos, end - pos);
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    return true;
}

std::vector<std::string> SplitHeader(std::string_view line) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        pieces.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

// Splits into exactly n cells; false when there are fewer than n pieces.
bool SplitRow(std::string_view line, size_t n, CsvTable::Row& row) {
    row.clear();
    row.reserve(n);
    size_t start = 0;
    for (size_t j = 0; j + 1 < n; ++j) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return false;
        row.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    const std::string_view rest = line.substr(start);
    if (rest.find(',') == std::string_view::npos) {
        row.emplace_back(rest);
        return true;
    }
    std::string last;
    last.reserve(rest.size());
    for (char ch : rest) {
        if (ch != ',') last.push_back(ch);
    }
    row.push_back(std::move(last));
    return true;
}

std::optional<CsvTable> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<CsvTable> CSVFileHelper::ParseCSV(std::string_view text, std::string* error) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    size_t pos = 0;
    std::string_view line;
    if (!NextLine(text, pos, line)) return Fail(error, "empty file, no header");
    CsvTable table(SplitHeader(line));
    table.Reserve(static_cast<size_t>(std::count(text.begin() + static_cast<long>(pos), text.end(), '\n')) + 1);
    const size_t n = table.Columns().size();
    size_t lineNo = 1;
    CsvTable::Row row;
    while (NextLine(text, pos, line)) {
        ++lineNo;
        if (!SplitRow(line, n, row)) {
            return Fail(error, fmt::format("line {} has fewer cells than the header", lineNo));
        }
        if (!table.AddRow(std::move(row))) {
            return Fail(error, fmt::format("line {} repeats the key {}", lineNo, row[0]));
        }
    }
    return table;
}

std::optional<CsvTable> CSVFileHelper::OpenCSV(const std::string& filePath, std::string* error) {
    std::string text;
    if (!DataDirectory::ReadFile(filePath, text)) return Fail(error, "cannot open " + filePath);
    std::string why;
    auto table = ParseCSV(text, &why);
    if (!table) {
        Log::Error("[CSVFileHelper] {0}: {1}", filePath, why);
        if (error) *error = why;
    }
    return table;
}

}  // namespace wl

