#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wl {

// A table read from CSV: named columns, rows of text cells, and a unique key on column 0.
class CsvTable {
public:
    using Row = std::vector<std::string>;

    explicit CsvTable(std::vector<std::string> columns);

    // False, leaving row untouched, when its column-0 text is already present.
    bool AddRow(Row&& row);

    const std::vector<std::string>& Columns() const { return columns_; }
    size_t RowCount() const { return rows_.size(); }
    const Row& RowAt(size_t i) const { return rows_[i]; }
    // Row whose column 0 is exactly key, or null.
    const Row* Find(std::string_view key) const;
    // -1 when no column has that name.
    int ColumnIndex(std::string_view name) const;
    // Empty optional when the column does not exist.
    std::optional<std::string> Cell(const Row& row, std::string_view column) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

}  // namespace wl
