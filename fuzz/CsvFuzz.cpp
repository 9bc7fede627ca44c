// Word-list reader on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/CSVFileHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto table = wl::CSVFileHelper::ParseCSV(text);
    if (!table) return 0;
    const size_t n = table->Columns().size();
    for (size_t i = 0; i < table->RowCount(); ++i) {
        const auto& row = table->RowAt(i);
        // Every row has exactly the header's width and is found again by its key.
        if (row.size() != n || table->Find(row[0]) != &row) __builtin_trap();
    }
    return 0;
}
