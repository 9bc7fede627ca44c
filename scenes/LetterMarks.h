#pragma once
#include <string>
#include <vector>

namespace wl {

// The marks of a letter step: one per letter of the word. A tapped name marks the letter at
// the first place it occurs in the word, so a word that repeats a letter never completes
// (story content uses words whose letters all differ).
class LetterMarks {
public:
    // Marks the first occurrence of name in word; false when name does not occur.
    static bool Mark(const std::string& word, const std::string& name, std::vector<bool>& marks);
    // The first count marks are all set (count beyond the marks: all of them).
    static bool AllMarked(const std::vector<bool>& marks, size_t count);
    static bool AllMarked(const std::vector<bool>& marks) { return AllMarked(marks, marks.size()); }
    static void Clear(std::vector<bool>& marks);
};

}  // namespace wl
