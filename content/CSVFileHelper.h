#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/CsvTable.h"

namespace wl {

// The word-list reader. No quoting: quotes and spaces stay in the cells; surplus pieces of a
// row are joined onto its last column.
class CSVFileHelper {
public:
    // No table (and the reason in error, if given) when the file cannot be opened, is empty,
    // has a row shorter than the header or repeats a column-0 text.
    static std::optional<CsvTable> OpenCSV(const std::string& filePath,
                                           std::string* error = nullptr);
    // The table keeps text: its cells are views into it.
    static std::optional<CsvTable> ParseCSV(std::string text, std::string* error = nullptr);
};

}  // namespace wl
