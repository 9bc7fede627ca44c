#include "content/CsvTable.h"

namespace wl {

CsvTable::CsvTable(std::vector<std::string> columns) : columns_(std::move(columns)) {}

namespace {

size_t HashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }
uint32_t TagOf(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32) | 1u; }

}  // namespace

void CsvTable::Reserve(size_t n) {
    size_t capacity = 16;
    while (capacity < 2 * n) capacity *= 2;
    if (capacity > slots_.size()) Grow(capacity);
    rows_.reserve(n);
}

void CsvTable::Grow(size_t capacity) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(capacity, Slot{});
    for (const Slot& s : old) {
        if (s.row == 0) continue;
        const size_t hash = HashOf(rows_[s.row - 1][0]);
        size_t i = hash & (capacity - 1);
        while (slots_[i].row != 0) i = (i + 1) & (capacity - 1);
        slots_[i] = s;
    }
}

// Slot holding key, or the empty slot where it would go.
size_t CsvTable::Probe(std::string_view key, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = TagOf(hash);
    size_t i = hash & mask;
    while (slots_[i].row != 0) {
        if (slots_[i].tag == tag && rows_[slots_[i].row - 1][0] == key) return i;
        i = (i + 1) & mask;
    }
    return i;
}

bool CsvTable::AddRow(Row&& row) {
    if (row.empty() || rows_.size() >= UINT32_MAX - 1) return false;
    if (2 * (rows_.size() + 1) > slots_.size()) Grow(slots_.empty() ? 16 : 2 * slots_.size());
    const size_t hash = HashOf(row[0]);
    const size_t i = Probe(row[0], hash);
    if (slots_[i].row != 0) return false;
    rows_.push_back(std::move(row));
    slots_[i] = Slot{TagOf(hash), static_cast<uint32_t>(rows_.size())};
    return true;
}

const CsvTable::Row* CsvTable::Find(std::string_view key) const {
    if (slots_.empty()) return nullptr;
    const size_t i = Probe(key, HashOf(key));
    return slots_[i].row == 0 ? nullptr : &rows_[slots_[i].row - 1];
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
