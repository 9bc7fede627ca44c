#pragma once
#include <string>

namespace wl {

// The ordered-letter step: the letters of a word tapped in order. letIndex is the next
// letter; it is never reset, so once a word is done every further tap finds it done.
class OrderedLetters {
public:
    // A tap on name: advances letIndex when name is exactly the expected letter.
    static bool Tap(const std::string& word, int& letIndex, const std::string& name);
    static bool Done(const std::string& word, int letIndex) {
        return letIndex >= static_cast<int>(word.size());
    }
};

}  // namespace wl
