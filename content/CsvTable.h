#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// A table read from CSV: named columns, rows of text cells, and a unique key on column 0.
class CsvTable {
public:
    using Row = std::vector<std::string>;

    explicit CsvTable(std::vector<std::string> columns);

    // Room for about n rows, so the key index never grows while loading.
    void Reserve(size_t n);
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
    // Open addressing, linear probing: a word list has hundreds of thousands of rows and a
    // node-based map spends most of the load in allocation and cache misses.
    struct Slot {
        uint32_t tag = 0;  // upper hash bits, to skip most key comparisons
        uint32_t row = 0;  // row index + 1; 0 = empty
    };
    size_t Probe(std::string_view key, size_t hash) const;
    void Grow(size_t capacity);

    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::vector<Slot> slots_;
};

}  // namespace wl
