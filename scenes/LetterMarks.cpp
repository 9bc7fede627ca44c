/*
 * Turns a tapped name into a position in the word, so that completion is a plain scan of flags.
 */
#include "scenes/LetterMarks.h"

#include <algorithm>

namespace wl {

bool LetterMarks::Mark(const std::string& word, const std::string& name, std::vector<bool>& marks) {
    // In "GI", the name "I" is found at 1 and sets marks[1]; "X" is not found and changes nothing.
    const size_t at = word.find(name);
    if (at == std::string::npos || at >= marks.size()) return false;
    marks[at] = true;
    return true;
}

bool LetterMarks::AllMarked(const std::vector<bool>& marks, size_t count) {
    // std::all_of is true over no elements, so a count of 0 or empty marks read as complete.
    const size_t n = std::min(count, marks.size());
    return std::all_of(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(n),
                       [](bool b) { return b; });
}

void LetterMarks::Clear(std::vector<bool>& marks) { std::fill(marks.begin(), marks.end(), false); }

}  // namespace wl
