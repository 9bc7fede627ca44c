#include "content/CsvTable.h"

namespace wl {

CsvTable::CsvTable(std::vector<std::string> columns) : columns_(std::move(columns)) {}

bool CsvTable::AddRow(Row&& row) {
    if (row.empty() || index_.find(row[0]) != index_.end()) return false;
    index_.emplace(row[0], rows_.size());
    rows_.push_back(std::move(row));
    return true;
}

const CsvTable::Row* CsvTable::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &rows_[it->second];
}

int CsvTable::ColumnIndex(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> CsvTable::Cell(const Row& row, std::string_view column) const {
    const int i = ColumnIndex(column);
    if (i < 0 || static_cast<size_t>(i) >= row.size()) return std::nullopt;
    return row[static_cast<size_t>(i)];
}

}  // namespace wl
