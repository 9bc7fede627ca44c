#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// A table read from CSV: named columns, rows of text cells, and a unique key on column 0. The
// table keeps the file's text and its cells are views into it: a word list has hundreds of
// thousands of rows, and a string per cell would be most of the load.
class CsvTable {
public:
    // One row's cells, valid while the table lives.
    class Row {
    public:
        using value_type = std::string_view;
        using iterator = const std::string_view*;
        using const_iterator = const std::string_view*;

        Row(const std::string_view* cells, size_t n) : cells_(cells), n_(n) {}
        size_t size() const { return n_; }
        bool empty() const { return n_ == 0; }
        std::string_view operator[](size_t i) const { return cells_[i]; }
        const_iterator begin() const { return cells_; }
        const_iterator end() const { return cells_ + n_; }
        // Cell by cell against any list of texts.
        template <class Texts>
        bool operator==(const Texts& texts) const {
            if (texts.size() != n_) return false;
            size_t i = 0;
            for (const auto& t : texts) {
                if (cells_[i++] != std::string_view(t)) return false;
            }
            return true;
        }

    private:
        const std::string_view* cells_;
        size_t n_;
    };

    // Keeps text; columns and the cells added later are views into it or into Keep's copies.
    explicit CsvTable(std::string text);
    CsvTable(CsvTable&&) = default;
    CsvTable& operator=(CsvTable&&) = default;
    // The cells point into this table's own text: a copy would point into the original.
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    std::string_view Text() const { return *text_; }
    // A cell that is not a piece of the text (joined from pieces); lives as long as the table.
    std::string_view Keep(std::string cell);
    void SetColumns(const std::vector<std::string_view>& columns);
    // Room for about n rows, so the cells never grow while loading.
    void Reserve(size_t n);
    // Appends one row of exactly Columns().size() cells. Find sees it after BuildIndex.
    void AddRow(const std::string_view* cells) {
        cells_.insert(cells_.end(), cells, cells + width_);
        ++rows_;
    }
    // Indexes column 0 of every row; the first row whose key an earlier row already has, if
    // any (the index is then incomplete). All keys at once, so that the index memory of each
    // row can be fetched ahead instead of waited for.
    std::optional<size_t> BuildIndex();

    const std::vector<std::string>& Columns() const { return columns_; }
    size_t RowCount() const { return rows_; }
    Row RowAt(size_t i) const { return Row(cells_.data() + i * width_, width_); }
    // Row whose column 0 is exactly key, or none.
    std::optional<Row> Find(std::string_view key) const;
    // -1 when no column has that name.
    int ColumnIndex(std::string_view name) const;
    // Empty optional when the column does not exist.
    std::optional<std::string_view> Cell(const Row& row, std::string_view column) const;

private:
    // Open addressing, linear probing: one probe per row, no node per key.
    struct Slot {
        uint32_t tag = 0;  // upper hash bits, to skip most key comparisons
        uint32_t row = 0;  // row index + 1; 0 = empty
    };
    std::string_view KeyOf(uint32_t row) const { return cells_[row * width_]; }
    size_t Probe(std::string_view key, size_t hash) const;

    // Held by pointer so that moving the table never moves the text its cells point into.
    std::unique_ptr<std::string> text_;
    std::deque<std::string> kept_;  // elements never move, so views into them stay valid
    std::vector<std::string> columns_;
    size_t width_ = 0;
    size_t rows_ = 0;
    std::vector<std::string_view> cells_;  // row after row, width_ each
    std::vector<Slot> slots_;
};

}  // namespace wl
