// Word-list reader on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/CSVFileHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto table = wl::CSVFileHelper::ParseCSV(std::string(reinterpret_cast<const char*>(data), size));
    if (!table) return 0;
    const size_t n = table->Columns().size();
    for (size_t i = 0; i < table->RowCount(); ++i) {
        const auto row = table->RowAt(i);
        // Every row has exactly the header's width and is found again by its key.
        const auto found = table->Find(row[0]);
        if (row.size() != n || !found || found->begin() != row.begin()) __builtin_trap();
    }
    return 0;
}
