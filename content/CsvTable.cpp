/*
 * Stores parsed rows as one flat array of cells and finds a row by its first column through an
 * open-addressed hash index. A loader sets the columns, reserves, adds the rows and then calls
 * BuildIndex; Find answers from the slots this fills, and before that it finds nothing.
 */
#include "content/CsvTable.h"

namespace wl {

CsvTable::CsvTable(std::string text) : text_(std::make_unique<std::string>(std::move(text))) {}

namespace {

size_t HashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }
// Uses the upper bits because the low ones already pick the slot. Hash 0x0000000A00000005 in 16
// slots starts at slot 5 with tag 0xB.
uint32_t TagOf(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32) | 1u; }

}  // namespace

std::string_view CsvTable::Keep(std::string cell) { return kept_.emplace_back(std::move(cell)); }

void CsvTable::SetColumns(const std::vector<std::string_view>& columns) {
    columns_.assign(columns.begin(), columns.end());
    width_ = columns_.size();
}

// Needs width_, so SetColumns has to come first.
void CsvTable::Reserve(size_t n) { cells_.reserve(n * width_); }

// Slot holding key, or the empty slot where it would go.
size_t CsvTable::Probe(std::string_view key, size_t hash) const {
    // The mask relies on a power-of-two size, and the loop ends because BuildIndex leaves at least
    // half the slots empty.
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = TagOf(hash);
    size_t i = hash & mask;
    while (slots_[i].row != 0) {
        if (slots_[i].tag == tag && KeyOf(slots_[i].row - 1) == key) return i;
        i = (i + 1) & mask;
    }
    return i;
}

std::optional<size_t> CsvTable::BuildIndex() {
    if (rows_ >= UINT32_MAX - 1) return rows_ - 1;  // row numbers would not fit a slot
    // 20 rows need 40 slots, so the size goes 16, 32, 64.
    size_t capacity = 16;
    while (capacity < 2 * rows_) capacity *= 2;
    slots_.assign(capacity, Slot{});
    // Hashes run kAhead rows in front of the inserts, each one's slot fetched meanwhile.
    constexpr size_t kAhead = 16;
    size_t hashes[kAhead];
    const auto start = [&](size_t row) {
        const size_t h = HashOf(KeyOf(static_cast<uint32_t>(row)));
        hashes[row % kAhead] = h;
        __builtin_prefetch(&slots_[h & (capacity - 1)]);
    };
    for (size_t r = 0; r < kAhead && r < rows_; ++r) start(r);
    for (size_t r = 0; r < rows_; ++r) {
        // Must be read before start(r + kAhead), which overwrites the same ring entry: rows 3 and
        // 19 share hashes[3].
        const size_t hash = hashes[r % kAhead];
        if (r + kAhead < rows_) start(r + kAhead);
        const size_t i = Probe(KeyOf(static_cast<uint32_t>(r)), hash);
        if (slots_[i].row != 0) return r;
        slots_[i] = Slot{TagOf(hash), static_cast<uint32_t>(r + 1)};
    }
    return std::nullopt;
}

std::optional<CsvTable::Row> CsvTable::Find(std::string_view key) const {
    // Without slots the mask in Probe would wrap around.
    if (slots_.empty()) return std::nullopt;
    const size_t i = Probe(key, HashOf(key));
    if (slots_[i].row == 0) return std::nullopt;
    return RowAt(slots_[i].row - 1);
}

int CsvTable::ColumnIndex(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string_view> CsvTable::Cell(const Row& row, std::string_view column) const {
    const int i = ColumnIndex(column);
    if (i < 0 || static_cast<size_t>(i) >= row.size()) return std::nullopt;
    return row[static_cast<size_t>(i)];
}

}  // namespace wl
